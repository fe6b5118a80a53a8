#include "bench/support/ratios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

class BestTimes : public benchmark::ConsoleReporter {
public:
    BestTimes() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const auto& name = run.run_name;
            const double time = run.real_accumulated_time / static_cast<double>(run.iterations);
            const std::string key = name.function_name + (name.args.empty() ? "" : "/") + name.args;
            double& best = seconds.try_emplace(key, time).first->second;
            best = std::min(best, time);
        }
    }

    std::map<std::string, double> seconds;
};

} // namespace

int RunAndCompare(int argc, char** argv, const std::vector<Ratio>& ratios)
{
    benchmark::Initialize(&argc, argv);
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();

    std::printf("\n");
    for (const Ratio& ratio : ratios) {
        if (!times.seconds.contains(ratio.measured) || !times.seconds.contains(ratio.baseline)) {
            std::printf("ratio: %-72s not measured\n", ratio.title.c_str());
            continue;
        }
        const double value = times.seconds[ratio.measured] / times.seconds[ratio.baseline];
        std::printf("ratio: %-72s %8.3f  at most %-5g %s\n", ratio.title.c_str(), value, ratio.atMost,
                    value <= ratio.atMost ? "ok" : "MISSED");
    }
    return 0;
}
