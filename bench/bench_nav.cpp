// Navigation costs in a 400 m × 400 m city: the tiled navmesh build of a street grid with about 300
// building boxes, and one crowd update with 50 and with 200 agents walking to random street points.
// Besides Google Benchmark's per-iteration mean, each case reports the median and 90th percentile of
// single runs (median_ms, p90_ms), since the targets are medians.

#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationWorld.h"

using namespace engine;

namespace {

constexpr float kCitySize = 400.0f;
constexpr int kBlocksX = 17;
constexpr int kBlocksZ = 18;  // 306 buildings
constexpr float kStreetWidth = 9.0f;

float PitchX() {
    return kCitySize / kBlocksX;
}
float PitchZ() {
    return kCitySize / kBlocksZ;
}

/// Ground slab, then one building box per block, heights 6..40 m, some turned a little.
NavMeshInput CityInput() {
    NavMeshInput input;
    input.AddBox(Bounds::FromMinMax({0.0f, -1.0f, 0.0f}, {kCitySize, 0.0f, kCitySize}));
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> height(6.0f, 40.0f);
    std::uniform_real_distribution<float> shrink(0.0f, 3.0f);
    std::uniform_int_distribution<int> turn(0, 5);
    for (int bx = 0; bx < kBlocksX; ++bx) {
        for (int bz = 0; bz < kBlocksZ; ++bz) {
            const float h = height(rng);
            const Vector3 center{(static_cast<float>(bx) + 0.5f) * PitchX(), h * 0.5f,
                                 (static_cast<float>(bz) + 0.5f) * PitchZ()};
            const Vector3 half{(PitchX() - kStreetWidth) * 0.5f - shrink(rng), h * 0.5f,
                               (PitchZ() - kStreetWidth) * 0.5f - shrink(rng)};
            const float yaw = turn(rng) == 0 ? 8.0f : 0.0f;
            input.AddBox(center, half, Quaternion::Euler(0.0f, yaw, 0.0f));
        }
    }
    return input;
}

/// A random point on a street (the grid lines between blocks).
Vector3 RandomStreetPoint(std::mt19937& rng) {
    std::uniform_real_distribution<float> along(2.0f, kCitySize - 2.0f);
    std::uniform_int_distribution<int> pick(1, kBlocksX - 1);
    std::uniform_int_distribution<int> axis(0, 1);
    if (axis(rng) == 0) {
        return {static_cast<float>(pick(rng)) * PitchX(), 0.0f, along(rng)};
    }
    std::uniform_int_distribution<int> pickZ(1, kBlocksZ - 1);
    return {along(rng), 0.0f, static_cast<float>(pickZ(rng)) * PitchZ()};
}

using bench::ReportPercentiles;
using bench::TimeMs;

void BM_NavMeshBuildCity(benchmark::State& state) {
    Log::SetMinLevel(Log::Level::Warning);
    const NavMeshInput input = CityInput();
    std::vector<double> ms;
    int polygons = 0;
    for (auto _ : state) {
        NavMesh mesh;
        ms.push_back(
            TimeMs([&] { benchmark::DoNotOptimize(mesh.Build(input, DefaultNavMeshBuildSettings())); }));
        polygons = mesh.polygonCount();
    }
    state.counters["boxes"] = static_cast<double>(kBlocksX * kBlocksZ + 1);
    state.counters["polygons"] = polygons;
    ReportPercentiles(state, ms);
}
BENCHMARK(BM_NavMeshBuildCity)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CrowdUpdate(benchmark::State& state) {
    Log::SetMinLevel(Log::Level::Warning);
    Runtime runtime;
    NavigationWorld& world = runtime.Get<NavigationWorld>();
    if (!world.Build(CityInput())) {
        state.SkipWithError("navmesh build failed");
        return;
    }
    std::mt19937 rng(11);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& go = GameObject::Create("walker");
        go.transform().SetPosition(RandomStreetPoint(rng));
        NavMeshAgent& agent = go.AddComponent<NavMeshAgent>();
        agent.SetDestination(RandomStreetPoint(rng));
        agents.push_back(&agent);
    }
    auto frame = [&] {
        world.OnFrameLate(Runtime::kFixedRealStep);
        for (NavMeshAgent* agent : agents) {
            if (!agent->hasPath()) {
                agent->SetDestination(RandomStreetPoint(rng));
            }
        }
    };
    for (int i = 0; i < 120; ++i) {
        frame();  // spread out and get moving
    }
    std::vector<double> ms;
    for (auto _ : state) {
        ms.push_back(TimeMs(frame));
    }
    state.counters["agents"] = static_cast<double>(world.crowdAgentCount());
    ReportPercentiles(state, ms);
}
BENCHMARK(BM_CrowdUpdate)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
