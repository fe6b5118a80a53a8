// How the record lists scale from 10,000 to 100,000 incidents.
#include "bench/support/ratios.h"
#include "records/records.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

#include <malloc.h>

namespace {

constexpr int ProjectCount = 50;

class Workload {
public:
    explicit Workload(std::int64_t count) : m_ids(static_cast<std::size_t>(count))
    {
        std::iota(m_ids.begin(), m_ids.end(), 1);
        std::ranges::shuffle(m_ids, std::mt19937());
        for (int i = 0; i < ProjectCount; ++i) {
            KSProject& project = m_projects.AddNew();
            project.SetPath("/Product" + std::to_string(i));
            project.AddVersion(std::make_unique<KSVersion>()).VersionName = "1.0";
        }
    }

    void Add()
    {
        for (const std::int32_t id : m_ids) {
            KSIncident& incident = m_incidents.AddNew();
            incident.IncidentID = id;
            incident.ProjectName = m_projects.GetAt(static_cast<std::size_t>(id % ProjectCount))->Name;
            incident.VersionName = "1.0";
            incident.Subject = "The invoice total is rounded twice";
        }
    }

    void Sort() { m_incidents.Sort(); }

    void Find()
    {
        for (const std::int32_t id : m_ids)
            benchmark::DoNotOptimize(m_incidents.FindById(id));
    }

    void Link()
    {
        for (KSIncident& incident : m_incidents)
            incident.LinkProject(m_projects);
    }

    void Destroy() { m_incidents.DeleteAll(); }

private:
    std::vector<std::int32_t> m_ids;
    KSProjectList m_projects;
    KSIncidentList m_incidents;
};

const struct {
    const char* name;
    void (Workload::*run)();
} Steps[] = {{"Add", &Workload::Add},
             {"Sort", &Workload::Sort},
             {"Find", &Workload::Find},
             {"Link", &Workload::Link},
             {"Destroy", &Workload::Destroy}};

/// Ten thousand incidents fit into the processor's cache and a hundred thousand do not. Starting each step
/// cold keeps that out of the ratio.
void EvictCache()
{
    static std::vector<char> ballast(std::size_t(256) << 20U);
    for (std::size_t i = 0; i < ballast.size(); i += 64)
        ++ballast[i];
    benchmark::ClobberMemory();
}

/// Runs all steps, and times the one named, or with "All" every one.
void Measure(benchmark::State& state, const std::string& timed)
{
    for (auto _ : state) {
        malloc_trim(0);
        Workload workload(state.range(0));
        std::chrono::duration<double> elapsed{};
        for (const auto& step : Steps) {
            const bool counts = timed == step.name || timed == "All";
            if (counts)
                EvictCache();
            const auto start = std::chrono::steady_clock::now();
            (workload.*step.run)();
            if (counts)
                elapsed += std::chrono::steady_clock::now() - start;
        }
        state.SetIterationTime(elapsed.count());
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Ratio> ratios;
    for (const std::string name : {"Add", "Sort", "Find", "Link", "Destroy", "All"}) {
        benchmark::RegisterBenchmark(name.c_str(), Measure, name)
            ->Arg(10'000)
            ->Arg(100'000)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(5)
            ->Unit(benchmark::kMillisecond);
        ratios.push_back({"Records, 100,000 against 10,000: " + name, name + "/100000", name + "/10000", 15});
    }
    return RunAndCompare(argc, argv, ratios);
}
