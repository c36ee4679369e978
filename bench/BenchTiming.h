#pragma once
// Timing helpers for benchmarks whose single runs are long enough to time one by one: each case
// reports the median, 90th and 99th percentile of its runs (median_ms, p90_ms, p99_ms) beside the
// benchmark's mean; a case that times the game's work and the raw library's same work in turns
// reports both medians and their ratio (the machine's load then weighs on both alike).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

/// The value at fraction `p` (0..1) of the sorted runs; sorts `runs`.
inline double Rank(std::vector<double>& runs, double p) {
    if (runs.empty()) {
        return 0.0;
    }
    std::sort(runs.begin(), runs.end());
    return runs[static_cast<std::size_t>(p * static_cast<double>(runs.size() - 1))];
}

inline void ReportPercentiles(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) {
        return;
    }
    state.counters["median_ms"] = Rank(ms, 0.5);
    state.counters["p90_ms"] = Rank(ms, 0.9);
    state.counters["p99_ms"] = Rank(ms, 0.99);
}

/// Medians of the game's runs and of the raw library's runs (microseconds) and ours / raw.
inline void ReportVersusRaw(benchmark::State& state, std::vector<double>& oursUs,
                            std::vector<double>& rawUs) {
    const double ours = Rank(oursUs, 0.5);
    const double raw = Rank(rawUs, 0.5);
    state.counters["ours_us"] = ours;
    state.counters["raw_us"] = raw;
    state.counters["ratio"] = raw > 0.0 ? ours / raw : 0.0;
}

/// Wall time of one call, in milliseconds.
template <class F>
double TimeMs(F&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Wall time of one call, in microseconds.
template <class F>
double TimeUs(F&& fn) {
    return TimeMs(fn) * 1000.0;
}

/// Runs `ours` and `raw` one after the other, `ours` first on even turns: the first run after a frame
/// meets colder caches, so neither side always pays for it. `turn` counts the calls.
template <class A, class B>
void InTurn(int& turn, A&& ours, B&& raw) {
    if (turn++ % 2 == 0) {
        ours();
        raw();
    } else {
        raw();
        ours();
    }
}

}  // namespace bench
