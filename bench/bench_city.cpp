// The play city's load costs: the whole Play scene (layout, boxes, navmesh, player, HUD) from a
// fresh runtime, and the city's navigation mesh alone, loaded from its bake or built from the
// layout (on 2 worker threads, the low end we aim at, and on every hardware thread). Besides Google
// Benchmark's mean, each case reports the median and 90th percentile of single runs (median_ms,
// p90_ms).

#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/platform/PlatformService.h"
#include "game/content/CityLayout.h"
#include "game/content/CityNavMesh.h"
#include "game/content/Content.h"

namespace {

using bench::ReportPercentiles;
using bench::TimeMs;

/// A runtime with a fresh data folder (the first-start routine writes the store as in a real start).
struct FreshRuntime {
    std::filesystem::path folder;
    std::unique_ptr<engine::Runtime> runtime;
    explicit FreshRuntime(int n) {
        folder = std::filesystem::temp_directory_path() / ("brakvale-bench-city-" + std::to_string(n));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::RuntimeDef def = engine::DefaultRuntimeDef();
        def.dataDir = folder;
        runtime = std::make_unique<engine::Runtime>(def);
        runtime->Get<engine::PlatformService>();
    }
    ~FreshRuntime() {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }
};

void BM_PlaySceneLoad(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::Log::Level::Warning);
    game::RegisterContent();
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshRuntime>(n++);
        state.ResumeTiming();
        bool loaded = false;
        ms.push_back(TimeMs([&] { loaded = fresh->runtime->LoadNow("Play"); }));
        if (!loaded) {
            state.SkipWithError("the Play scene did not load");
            return;
        }
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    ReportPercentiles(state, ms);
}
BENCHMARK(BM_PlaySceneLoad)->Unit(benchmark::kMillisecond)->Iterations(20);

// One frame of the full city with the player standing at the start (physics, HUD, managers, people).
void BM_PlayFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::Log::Level::Warning);
    game::RegisterContent();
    FreshRuntime fresh(1000);
    if (!fresh.runtime->LoadNow("Play")) {
        state.SkipWithError("the Play scene did not load");
        return;
    }
    fresh.runtime->Step(120);  // settle: starts, first fixed steps, the fade-in
    for (auto _ : state) {
        fresh.runtime->Frame();
    }
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

void BM_CityNavMeshLoadBake(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::Log::Level::Warning);
    engine::Runtime runtime;
    auto city = engine::Resources::Load<game::CityLayout>("City/City");
    if (!city ||
        game::CityNavMesh::BakedKey(runtime.resources().assetsDir()) != game::CityNavMesh::Key(*city)) {
        state.SkipWithError("no up-to-date bake of the city's navmesh");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        ms.push_back(TimeMs([&] { benchmark::DoNotOptimize(game::CityNavMesh::SetUp(*city)); }));
    }
    state.counters["polygons"] = runtime.Get<engine::NavigationWorld>().navMesh().polygonCount();
    ReportPercentiles(state, ms);
}
BENCHMARK(BM_CityNavMeshLoadBake)->Unit(benchmark::kMillisecond)->Iterations(50);

/// Argument: worker threads (0: every hardware thread).
void BM_CityNavMeshBuild(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::Log::Level::Warning);
    engine::Runtime runtime;
    auto city = engine::Resources::Load<game::CityLayout>("City/City");
    if (!city) {
        state.SkipWithError("no city layout");
        return;
    }
    const engine::NavMeshInput input = game::CityNavMesh::Input(*city);
    engine::NavMeshBuildSettings settings = game::CityNavMesh::Settings();
    settings.workerThreads = static_cast<int>(state.range(0));
    std::vector<double> ms;
    for (auto _ : state) {
        ms.push_back(TimeMs([&] {
            benchmark::DoNotOptimize(runtime.Get<engine::NavigationWorld>().Build(input, settings));
        }));
    }
    state.counters["solids"] = static_cast<double>(input.solids().size());
    ReportPercentiles(state, ms);
}
BENCHMARK(BM_CityNavMeshBuild)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
