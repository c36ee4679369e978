#pragma once
// Timing helpers for benchmarks whose single runs are long enough to time one by one: each case
// reports the median and 90th percentile of its runs (median_ms, p90_ms) beside the benchmark's mean.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

inline void ReportPercentiles(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) {
        return;
    }
    std::sort(ms.begin(), ms.end());
    auto rank = [&](double p) {
        return ms[static_cast<std::size_t>(p * static_cast<double>(ms.size() - 1))];
    };
    state.counters["median_ms"] = rank(0.5);
    state.counters["p90_ms"] = rank(0.9);
}

/// Wall time of one call, in milliseconds.
template <class F>
double TimeMs(F&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
