// Order statistics and the one line format every benchmark prints, so that
// scripts/bench can gather the figures into one table.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace zembrak::bench {

inline std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Nearest-rank percentile, p in [0, 100]; 0 for an empty sample.
inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(p / 100.0 * static_cast<double>(values.size()));
    const auto index = static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
    return values[index];
}

inline double median(const std::vector<double>& values)
{
    if (values.empty())
        return 0;
    std::vector<double> v = values;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
inline double maximum(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// "RESULT <name> | median <m> <unit> | spread <lo>..<hi> | <extra>", one line
// per figure: the median over the repeated runs (or samples) and their range.
inline void printResult(const std::string& name, const std::vector<double>& values, const char* unit,
                        const std::string& extra = {})
{
    std::printf("RESULT %-44s | median %9.3f %-5s | spread %9.3f .. %9.3f | n %3zu%s%s\n", name.c_str(),
                median(values), unit, minimum(values), maximum(values), values.size(), extra.empty() ? "" : " | ",
                extra.c_str());
    std::fflush(stdout);
}

} // namespace zembrak::bench
