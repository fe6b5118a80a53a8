// Speed is judged by ratios between benchmarks of one run, which hold from machine to machine.
#pragma once

#include <string>
#include <vector>

struct Ratio {
    std::string title;
    std::string measured; ///< A benchmark's name with its arguments, such as "Sort/100000".
    std::string baseline;
    double atMost;
};

/// The body of a benchmark's main(): runs the registered benchmarks and prints each ratio of their best
/// wall-clock times beside its target.
int RunAndCompare(int argc, char** argv, const std::vector<Ratio>& ratios);
