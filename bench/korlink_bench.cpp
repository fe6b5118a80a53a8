// The C interface's list fetch, with every result read, against the plain ODBC loop.
#include "publicapi/korlink.h"

#include "bench/support/database/plainodbc.h"
#include "bench/support/database/sampledatabase.h"
#include "bench/support/ratios.h"

#include <benchmark/benchmark.h>

#include <array>
#include <deque>

namespace {

constexpr int Incidents = 100'000;
constexpr std::int16_t Capacity = 1024;

/// A structure with a buffer for every text.
class IncidentBuffers {
public:
    IncidentBuffers()
    {
        Give(info.ProjectName, info.ProjectNameCapacity);
        Give(info.VersionName, info.VersionNameCapacity);
        Give(info.IncidentName, info.IncidentNameCapacity);
        Give(info.Subject, info.SubjectCapacity);
        Give(info.Description, info.DescriptionCapacity);
        Give(info.Resolution, info.ResolutionCapacity);
        Give(info.WorkAround, info.WorkAroundCapacity);
        Give(info.RequestID, info.RequestIDCapacity);
        Give(info.AssignID, info.AssignIDCapacity);
        Give(info.Category, info.CategoryCapacity);
        Give(info.Status, info.StatusCapacity);
        Give(info.Priority, info.PriorityCapacity);
        Give(info.Severity, info.SeverityCapacity);
        Give(info.ChangeID, info.ChangeIDCapacity);
        Give(info.StartDate, info.StartDateCapacity);
        Give(info.AssignDate, info.AssignDateCapacity);
        Give(info.ChangeDate, info.ChangeDateCapacity);
    }

    KIIncidentInfo info{};

private:
    void Give(char*& buffer, std::int16_t& capacity)
    {
        buffer = m_buffers.emplace_back().data();
        capacity = Capacity;
    }

    std::deque<std::array<char, Capacity>> m_buffers;
};

int LogOn(const TestDatabase& database)
{
    std::string name = database.Name(), user = TestDatabase::Administrator, password = TestDatabase::Password;
    const auto capacity = [](const std::string& text) { return static_cast<std::int16_t>(text.size() + 1); };
    KILogonInfo logon{.DataSource = name.data(),
                      .UserID = user.data(),
                      .Password = password.data(),
                      .DataSourceCapacity = capacity(name),
                      .UserIDCapacity = capacity(user),
                      .PasswordCapacity = capacity(password),
                      .Flags = KI_LOGON_QUIET | KI_LOGON_KEEP_CONNECTION};
    return KILogon(&logon);
}

void Plain(benchmark::State& state, DatabaseKind kind)
{
    TestDatabase& database = DatabaseWithIncidents(kind, Incidents);
    for (auto _ : state)
        ReadIncidentsPlainly(database);
}

void FetchAndGet(benchmark::State& state, DatabaseKind kind)
{
    LogOn(DatabaseWithIncidents(kind, Incidents));
    IncidentBuffers buffers;
    for (auto _ : state) {
        int count = 0;
        KIFetchIncidents(&count, nullptr);
        int read = 0;
        while (KIGetIncident(&buffers.info, read) == KI_OK)
            ++read;

        state.PauseTiming();
        KIFreeResults();
        state.ResumeTiming();
        if (read != Incidents)
            state.SkipWithError("Not every incident was read");
    }
    KILogoff();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Ratio> ratios;
    for (const DatabaseKind kind : {DatabaseKind::SQLite, DatabaseKind::PostgreSQL}) {
        const std::string name = NameOf(kind);
        for (const auto& [suffix, body] :
             {std::pair("Plain", &Plain), std::pair("FetchAndGet", &FetchAndGet)}) {
            benchmark::RegisterBenchmark((name + suffix).c_str(), body, kind)
                ->Iterations(1)
                ->Repetitions(5)
                ->Unit(benchmark::kMillisecond);
        }
        ratios.push_back({name + ": KIFetchIncidents and every KIGetIncident / plain ODBC",
                          name + "FetchAndGet", name + "Plain", 2});
    }
    return RunAndCompare(argc, argv, ratios);
}
