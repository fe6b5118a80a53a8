// How import and export scale from 10,000 to 100,000 incidents, with the progress dialog and the import
// window.
#include "bench/support/ratios.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/settings/windowstate.h"
#include "desktop/interchange/transfer/importlistwindow.h"
#include "desktop/interchange/transfer/interchangeapp.h"
#include "desktop/interchange/transfer/runs.h"
#include "records/records.h"
#include "tests/support/temporarydirectory.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int ProjectCount = 50;
constexpr double MostGrowth = 12;

/// A program that knows the incidents' references, and a file of so many incidents.
struct Workload {
    explicit Workload(std::int64_t count)
    {
        KSRecordCache& cache = app.Cache();
        cache.Configuration.GetParameters(ParameterKind::Status)->AddNew().Name = "Open";
        cache.Users.AddNew().UserID = "ann";
        for (int i = 0; i < ProjectCount; ++i) {
            KSProject& project = cache.Projects.AddNew();
            project.SetPath("/Product" + std::to_string(i));
            project.AddVersion(std::make_unique<KSVersion>()).VersionName = "1.0";
        }
        for (int id = 1; id <= count; ++id) {
            KSIncident& incident = incidents.AddNew();
            incident.IncidentID = id;
            incident.ProjectName = "/Product" + std::to_string(id % ProjectCount);
            incident.VersionName = "1.0";
            incident.Status = "Open";
            incident.Subject = "The invoice total is rounded twice";
            incident.Description = "Enter three items, and press \"Total\".\nThe sum is a cent too high.";
            incident.RequestID = incident.AssignID = incident.ChangeID = "ann";
            incident.StartDate = incident.AssignDate = incident.ChangeDate = 1'600'000'000 + id * 600;
        }
        options.Table = KSDataTable::Incident;
        options.Recovery = KSRecovery::Fail;
        options.CompleteFieldOrder();
        KSRunExport(file, options, incidents);
        malloc_trim(0);
    }

    KSInterchangeApp app{KSWindowOwner::Desktop};
    TemporaryDirectory folder;
    std::filesystem::path file = folder / "incidents.dat";
    KSTranslateOptions options;
    KSIncidentList incidents;
};

void Export(benchmark::State& state)
{
    const Workload workload(state.range(0));
    for (auto _ : state)
        KSRunExport(workload.file, workload.options, workload.incidents);
}

void Import(benchmark::State& state)
{
    const Workload workload(state.range(0));
    std::optional<KSImportListWindow> window;
    for (auto _ : state) {
        auto imported = std::make_unique<KSRecordList>();
        KSRunImport(workload.file, workload.options, *imported);
        window.emplace(KSEntity::Incident, "Incidents", std::move(imported)).show();
        QApplication::processEvents();
    }
    if (window->GetRecordList()->GetCount() != workload.incidents.GetCount())
        state.SkipWithError("Incidents were lost");
}

} // namespace

int main(int argc, char** argv)
{
    const TemporaryDirectory profile;
    setenv("XDG_CONFIG_HOME", profile.Path().c_str(), true);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    const QApplication application(argc, argv);

    std::vector<Ratio> ratios;
    for (const auto& [name, run] :
         {std::pair<std::string, decltype(&Import)>("Import", Import), {"Export", Export}}) {
        benchmark::RegisterBenchmark(name.c_str(), run)
            ->Arg(10'000)
            ->Arg(100'000)
            ->Iterations(1)
            ->Repetitions(5)
            ->Unit(benchmark::kMillisecond);
        ratios.push_back(
            {name + ": 100,000 incidents against 10,000", name + "/100000", name + "/10000", MostGrowth});
    }
    return RunAndCompare(argc, argv, ratios);
}
