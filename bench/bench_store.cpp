// Cost of one progress-store write as the game makes it: a committed upsert of an int (money, ammo,
// life), alternating between two keys, with background checkpoints running.
//
//   BM_StoreWrite         Google Benchmark's time per write (aggregates over repetitions)
//   BM_StoreWriteLatency  10,000 writes timed one by one: median, p99 and max, and how many took
//                         over 2 ms (the longest a frame can afford to lose to a save)

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/SaveDatabase.h"

namespace {

using engine::SaveDatabase;

class BenchFolder {
  public:
    BenchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("brakvale-bench-store-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

constexpr const char* kKeys[2] = {"Ammo?tag=1", "Ammo?tag=3"};

void BM_StoreWrite(benchmark::State& state) {
    BenchFolder folder;
    SaveDatabase db(folder.path());
    int i = 0;
    for (auto _ : state) {
        db.SetInt(SaveDatabase::Table::Save, kKeys[i & 1], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Nearest-rank percentile of an ascending list.
double Percentile(const std::vector<double>& sorted, double p) {
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void BM_StoreWriteLatency(benchmark::State& state) {
    constexpr int kWrites = 10000;
    BenchFolder folder;
    SaveDatabase db(folder.path());
    std::vector<double> micros;
    micros.reserve(kWrites);
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < kWrites; ++i) {
            const auto start = std::chrono::steady_clock::now();
            db.SetInt(SaveDatabase::Table::Save, kKeys[i & 1], i);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    const auto over2ms = std::count_if(micros.begin(), micros.end(), [](double us) { return us > 2000.0; });
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["p999_us"] = Percentile(micros, 0.999);
    state.counters["max_us"] = micros.back();
    state.counters["over_2ms"] = static_cast<double>(over2ms);
    std::printf(
        "store write latency over %d writes: median %.1f us, p99 %.1f us, p99.9 %.1f us, max %.1f us, "
        "%ld over 2 ms\n",
        kWrites, Percentile(micros, 0.5), Percentile(micros, 0.99), Percentile(micros, 0.999), micros.back(),
        static_cast<long>(over2ms));
}
BENCHMARK(BM_StoreWriteLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
