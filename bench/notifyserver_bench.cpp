// How the time to work off a backlog of triggers grows with its length.
#include "notify/server/notifyserver.h"

#include "bench/support/database/sampledatabase.h"
#include "bench/support/ratios.h"
#include "engine/kordata.h"
#include "records/logoninfo.h"
#include "records/notifytrigger.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Few = 1'000;
constexpr int Many = 10'000;

void AddTriggers(int count)
{
    KEBeginTransaction();
    for (int id = 1; id <= count; ++id) {
        KSNotifyTrigger trigger("admin", NotifyAction::Modify, NotifyType::Incident, std::to_string(id),
                                "Changed");
        KEInsertNotifyTrigger(&trigger, KEFlag::Row);
    }
    KEEndTransaction(0);
}

void Drain(benchmark::State& state, DatabaseKind kind)
{
    const int triggers = static_cast<int>(state.range());
    TestDatabase database(kind);
    FillWithIncidents(database, Many);
    KSLogonBlock logon(database.Name(), TestDatabase::Administrator, TestDatabase::Password,
                       LogonFlag::KeepSession);
    KELogon(&logon);
    AddTriggers(triggers);

    KNNotifyServer server;
    for (auto _ : state)
        server.RunPass();
    if (server.Processed() != triggers)
        state.SkipWithError("Not every trigger was processed");
    KELogoff();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Ratio> ratios;
    for (const DatabaseKind kind : {DatabaseKind::SQLite, DatabaseKind::PostgreSQL}) {
        const std::string name = NameOf(kind);
        benchmark::RegisterBenchmark(name.c_str(), Drain, kind)
            ->Arg(Few)
            ->Arg(Many)
            ->Iterations(1)
            ->Repetitions(2)
            ->Unit(benchmark::kMillisecond);
        ratios.push_back({name + ": draining 10,000 triggers / 1,000", name + "/" + std::to_string(Many),
                          name + "/" + std::to_string(Few), 12});
    }
    return RunAndCompare(argc, argv, ratios);
}
