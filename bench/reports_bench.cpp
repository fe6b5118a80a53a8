// The time that a report takes, from its query to a finished PDF file, grows in step with its rows.
#include "bench/support/database/sampledatabase.h"
#include "bench/support/ratios.h"
#include "engine/kordata.h"
#include "platform/core/message.h"
#include "records/incident.h"
#include "records/logoninfo.h"
#include "records/report.h"
#include "services/reports/korprint.h"
#include "tests/support/reports/pdfprinter.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int Few = 1'000;
constexpr int Many = 10'000;
constexpr double MostGrowth = 12;

/// Prints every incident by its key, as a list window does.
void PrintIncidents(benchmark::State& state, DatabaseKind kind, const char* file, bool graph)
{
    const int count = static_cast<int>(state.range());
    KSLogonBlock logon(DatabaseWithIncidents(kind, count).Name(), TestDatabase::Administrator,
                       TestDatabase::Password, LogonFlag::KeepSession);
    KSIncidentList incidents;
    for (int id = 1; id <= count; ++id)
        incidents.AddNew().IncidentID = id;
    KSReport report;
    report.FileName = std::string(file) + ".report";
    report.Graph = graph;
    report.Period = ReportPeriod::Monthly;

    const PdfPrinter printer;
    KELogon(&logon);
    KRLogon(&logon);
    for (auto _ : state) {
        if (KRPrintIncidents(&report, &incidents, nullptr, 0) != KRResult::Ok) {
            state.SkipWithError("The report was not printed.");
            break;
        }
    }
    KRLogoff();
    KELogoff();
}

} // namespace

int main(int argc, char** argv)
{
    const TemporaryDirectory profile;
    setenv("XDG_CONFIG_HOME", profile.Path().c_str(), true);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    const QApplication application(argc, argv);
    core::SetPresenter([](const core::Message&) { return core::Answer::Ok; });

    std::vector<Ratio> ratios;
    for (const DatabaseKind kind : {DatabaseKind::SQLite, DatabaseKind::PostgreSQL}) {
        for (const auto& [file, graph] :
             {std::pair("incidentlist", false), {"incidentdetails", false}, {"incidentsbystatus", true}}) {
            const std::string name = std::string(file) + "/" + NameOf(kind);
            benchmark::RegisterBenchmark(name.c_str(), PrintIncidents, kind, file, graph)
                ->Arg(Few)
                ->Arg(Many)
                ->Iterations(1)
                ->Repetitions(3)
                ->Unit(benchmark::kMillisecond);
            ratios.push_back({name + ": 10,000 incidents against 1,000", name + "/" + std::to_string(Many),
                              name + "/" + std::to_string(Few), MostGrowth});
        }
    }
    return RunAndCompare(argc, argv, ratios);
}
