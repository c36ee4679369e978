// The play city's costs: the whole Play scene's load (layout, boxes, navmesh, player, HUD) from a
// fresh runtime, on every core and on 2 cores (the low end we aim at); the city's navigation mesh
// alone, loaded from its bake or built from the layout; a frame of the running city with its
// traffic, wild items and a mission started as the stage starts one; that frame with 1×, 2×, 5× and
// 10× the city's civilians of each kind (walkers and still people), and with 10× the people all
// added as walkers (ratio: its median over the 1× median; p25_ms and ratio_p25, the 25th percentile
// and its ratio, are a floor that other work on a shared machine disturbs less, since the median
// there can swing several times between runs; lower percentiles would fall on the one frame in six
// that runs no physics step); and, in the running city, a ray and the
// crowd's update against raw Bullet and raw DetourCrowd doing the same work (ours_us, raw_us,
// ratio). Besides Google Benchmark's mean, each case reports the median, 90th and 99th percentile of
// single runs (median_ms, p90_ms, p99_ms); the frame cases also count the physics world's
// broadphase pairs and, of them, the pairs with a trigger (pairs, trigger_pairs).

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <sched.h>
#include <unistd.h>

#include "bench/BenchTiming.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/nav/CrowdSteering.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshImpl.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/platform/PlatformService.h"
#include "game/content/CityLayout.h"
#include "game/content/CityNavMesh.h"
#include "game/content/Content.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/npc/CivilCtrl.h"
#include "game/npc/NPCCtrl.h"
#include "game/npc/StillNPCPoint.h"
#include "game/npc/WP_Chara.h"
#include "game/vehicle/NPCarController.h"
#include "game/vehicle/VehicleBody.h"
#include "game/world/ItemHolder.h"

namespace {

using bench::ReportPercentiles;
using bench::TimeMs;

/// A runtime with a fresh data folder (the first-start routine writes the store as in a real start).
struct FreshRuntime {
    std::filesystem::path folder;
    std::unique_ptr<engine::Runtime> runtime;
    explicit FreshRuntime(int n) {
        // Of this process: runs side by side (interleaved timings, cache simulations) share no store.
        folder = std::filesystem::temp_directory_path() /
                 ("brakvale-bench-city-" + std::to_string(getpid()) + "-" + std::to_string(n));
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

/// The load above with the process held to cores 0 and 1 (as `taskset -c 0,1`).
void BM_PlaySceneLoadTwoCores(benchmark::State& state) {
    cpu_set_t all, two;
    sched_getaffinity(0, sizeof(all), &all);
    CPU_ZERO(&two);
    CPU_SET(0, &two);
    CPU_SET(1, &two);
    if (sched_setaffinity(0, sizeof(two), &two) != 0) {
        state.SkipWithError("cannot hold the process to cores 0 and 1");
        return;
    }
    BM_PlaySceneLoad(state);
    sched_setaffinity(0, sizeof(all), &all);
}
BENCHMARK(BM_PlaySceneLoadTwoCores)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The Play city running: loaded, a mission started through the mission generator (as the stage
/// starts a retried one), and settled.
struct RunningCity {
    FreshRuntime fresh;
    bool ok = false;
    explicit RunningCity(int n) : fresh(n) {
        engine::Log::SetMinLevel(engine::Log::Level::Warning);
        game::RegisterContent();
        if (!fresh.runtime->LoadNow("Play")) {
            return;
        }
        fresh.runtime->Step(120);  // starts, first fixed steps, the fade-in
        auto* missions = engine::FindObjectOfType<game::ActGenerator>();
        if (!missions) {
            return;
        }
        missions->GenerateAct(0);
        fresh.runtime->Step(60);
        ok = game::ActManager::IsOnAct();
    }
    static int People() { return static_cast<int>(engine::FindObjectsOfType<game::NPCCtrl>().size()); }
    /// The city's civilians of each kind: those who walk the waypoint network, and those who stay
    /// at a still point (sitting, standing in pairs, lying, posing). The city as built has about a
    /// third walking.
    struct Civilians {
        int walkers = 0;
        int still = 0;
    };
    static Civilians CountCivilians() {
        std::unordered_set<const engine::GameObject*> staying;
        for (const game::StillNPCPoint* point : engine::FindObjectsOfType<game::StillNPCPoint>()) {
            for (const auto& figure : point->npcs) {
                staying.insert(figure.get());
            }
        }
        Civilians civilians;
        for (const game::CivilCtrl* civil : engine::FindObjectsOfType<game::CivilCtrl>()) {
            if (civil->type == game::CivilCtrl::Type::Walker) {
                ++(staying.count(&civil->gameObject()) ? civilians.still : civilians.walkers);
            }
        }
        return civilians;
    }
    /// Civilians made at the character waypoints in turn until the city holds `count` people.
    static void GrowPeopleTo(int count) { GrowWalkersBy(count - People()); }
    /// `count` more civilians made at the character waypoints in turn.
    static void GrowWalkersBy(int count) {
        const std::vector<game::WP_Chara*> waypoints = game::WP_Chara::All();
        for (std::size_t k = 0; static_cast<int>(k) < count && !waypoints.empty(); ++k) {
            if (!waypoints[k % waypoints.size()]->GenerateNPC(game::WP_Chara::NPCType::Civil)) {
                return;
            }
        }
    }
    /// New still points beside the city's own, in turn, until they made `count` more people: each
    /// takes its model's action, and makes nobody, one figure or a pair as the city's points do.
    static void GrowStillBy(int count) {
        const std::vector<game::StillNPCPoint*> points = engine::FindObjectsOfType<game::StillNPCPoint>();
        int made = 0;
        for (std::size_t k = 0; made < count && !points.empty() && k < 8 * points.size() + 8 * count; ++k) {
            const game::StillNPCPoint& model = *points[k % points.size()];
            // Round the model on a widening ring, a golden angle apart, so that no two points meet.
            const float turn = engine::Mathf::Deg2Rad * 137.5f * static_cast<float>(k);
            const float reach = 1.6f + 0.4f * static_cast<float>(k / points.size());
            const engine::Vector3 offset(reach * std::cos(turn), 0.0f, reach * std::sin(turn));
            engine::GameObject& go =
                engine::GameObject::Create("GrownStillPoint", model.transform().parent());
            go.SetActive(false);
            go.transform().SetPositionAndRotation(model.transform().position() + offset,
                                                  model.transform().rotation());
            auto& point = go.AddComponent<game::StillNPCPoint>();
            point.action = model.action;
            point.assetContainer = model.assetContainer;
            point.folder_stageNPC = model.folder_stageNPC;
            go.SetActive(true);  // its set-up makes its people
            if (!OnMesh(point)) {
                for (const auto& figure : point.npcs) {
                    engine::Destroy(*figure.get());
                }
                engine::Destroy(go);  // a place beside a wall or off the walkable ground
                continue;
            }
            made += static_cast<int>(point.npcs.size());
        }
    }
    static bool OnMesh(const game::StillNPCPoint& point) {
        for (const auto& figure : point.npcs) {
            const auto* agent = figure.get()->GetComponent<engine::NavMeshAgent>();
            if (!agent || !agent->isOnNavMesh()) {
                return false;
            }
        }
        return true;
    }
    /// `times` the city's civilians of each kind (the clerks at their counters, the mission's
    /// fighters and the traffic stay as they are).
    static void GrowCiviliansTimes(int times) {
        const Civilians base = CountCivilians();
        GrowWalkersBy(base.walkers * (times - 1));
        GrowStillBy(base.still * (times - 1));
    }
    void CountThings(benchmark::State& state) const {
        state.counters["people"] = People();
        state.counters["cars"] = static_cast<double>(engine::FindObjectsOfType<game::VehicleBody>().size());
        state.counters["traffic"] =
            static_cast<double>(engine::FindObjectsOfType<game::NPCarController>().size());
        state.counters["items"] = static_cast<double>(engine::FindObjectsOfType<game::ItemHolder>().size());
        state.counters["mission"] = game::ActManager::IsOnAct() ? 1 : 0;
        const Civilians civilians = CountCivilians();
        state.counters["walkers"] = civilians.walkers;
        state.counters["still"] = civilians.still;
    }
};

/// The 1× frame's median and 25th percentile, for the ratios of the bigger cities.
double oneTimesMedian = 0.0;
double oneTimesQuarter = 0.0;

/// Frames of a running city grown by `grow`; reports the ratios to the 1× frame.
template <class Grow>
void RunGrownCity(benchmark::State& state, Grow&& grow) {
    RunningCity city(1000 + static_cast<int>(state.range(0)));
    if (!city.ok) {
        state.SkipWithError("the Play city did not start its mission");
        return;
    }
    grow(static_cast<int>(state.range(0)));
    city.fresh.runtime->Step(30);  // the new people find their feet
    std::vector<double> ms;
    for (auto _ : state) {
        ms.push_back(TimeMs([&] { city.fresh.runtime->Frame(); }));
    }
    city.CountThings(state);
    state.counters["on_mesh"] = city.fresh.runtime->Get<engine::NavigationWorld>().crowdAgentCount();
    engine::PhysicsWorldImpl& physics = city.fresh.runtime->Get<engine::PhysicsWorld>().impl();
    state.counters["pairs"] = physics.world.getPairCache()->getNumOverlappingPairs();
    state.counters["trigger_pairs"] = static_cast<double>(physics.triggerPairs.size());
    ReportPercentiles(state, ms);
    const double median = bench::Rank(ms, 0.5);
    const double quarter = bench::Rank(ms, 0.25);
    if (state.range(0) == 1) {
        oneTimesMedian = median;
        oneTimesQuarter = quarter;
    }
    state.counters["ratio"] = oneTimesMedian > 0.0 ? median / oneTimesMedian : 0.0;
    state.counters["p25_ms"] = quarter;
    state.counters["ratio_p25"] = oneTimesQuarter > 0.0 ? quarter / oneTimesQuarter : 0.0;
}

/// One frame of the running city with `times` its civilians of each kind (argument: times).
void BM_PlayFrameFull(benchmark::State& state) {
    RunGrownCity(state, [](int times) { RunningCity::GrowCiviliansTimes(times); });
}
BENCHMARK(BM_PlayFrameFull)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond)->Iterations(600);

/// The same city grown to `times` its people with walkers only, a harsher mix than the city's (at
/// 10×, some 30 times its walkers beside its own still people); ratios to BM_PlayFrameFull/1.
void BM_PlayFrameWalkers(benchmark::State& state) {
    RunGrownCity(state, [](int times) { RunningCity::GrowPeopleTo(RunningCity::People() * times); });
}
BENCHMARK(BM_PlayFrameWalkers)->Arg(10)->Unit(benchmark::kMicrosecond)->Iterations(600);

/// The player camera's kind of ray (chest high, along the player's facing, 30 m) after a frame of
/// the running city, against a raw Bullet ray on the same Bullet world.
void BM_PlayRay(benchmark::State& state) {
    RunningCity city(1100);
    if (!city.ok) {
        state.SkipWithError("the Play city did not start its mission");
        return;
    }
    engine::GameObject& player = *engine::GameObject::FindGameObjectsWithTag("Player").front();
    btCollisionWorld& raw = city.fresh.runtime->Get<engine::PhysicsWorld>().impl().world;
    std::vector<double> oursUs, rawUs;
    int hits = 0;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        city.fresh.runtime->Frame();
        const engine::Vector3 from = player.transform().position() + engine::Vector3(0.0f, 1.4f, 0.0f);
        const engine::Vector3 dir = player.transform().forward();
        state.ResumeTiming();
        auto ours = [&] {
            oursUs.push_back(bench::TimeUs([&] {
                engine::RaycastHit hit;
                hits += engine::Physics::Raycast(from, dir, hit, 30.0f);
            }));
        };
        auto bare = [&] {
            rawUs.push_back(bench::TimeUs([&] {
                const engine::Vector3 end = from + dir * 30.0f;
                btCollisionWorld::ClosestRayResultCallback cb({from.x, from.y, from.z},
                                                              {end.x, end.y, end.z});
                raw.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
                hits += cb.hasHit();
            }));
        };
        bench::InTurn(turn, ours, bare);
    }
    benchmark::DoNotOptimize(hits);
    bench::ReportVersusRaw(state, oursUs, rawUs);
}
BENCHMARK(BM_PlayRay)->Unit(benchmark::kMicrosecond)->Iterations(600);

/// A raw DetourCrowd on the city's own Detour mesh holding the same agents (place, size, speed,
/// destination) as the game's crowd, set up and updated as the game's crowd is (the same avoidance
/// qualities and update flags; agents standing with no destination set aside). Unlike the game's
/// agents, these do not brake for their destination or drop it on arrival, and none is stopped.
/// After each update it reads every agent's position and velocity out into its own records, as a
/// user of the library does to move its characters.
struct RawCrowd {
    struct Record {
        float position[3];
        float velocity[3];
    };
    dtCrowd* crowd = dtAllocCrowd();
    engine::CrowdSteering steering;
    std::vector<Record> records;
    explicit RawCrowd(const engine::NavMesh& mesh, const std::vector<engine::NavMeshAgent*>& agents) {
        crowd->init(static_cast<int>(agents.size()) + 1, engine::NavigationWorld::kMaxAgentRadius,
                    mesh.impl().mesh.get());
        engine::CrowdSteering::SetAvoidanceQualities(*crowd);
        records.resize(static_cast<std::size_t>(crowd->getAgentCount()));
        dtNavMeshQuery* query = mesh.impl().query.get();
        const dtQueryFilter* filter = crowd->getFilter(0);
        for (engine::NavMeshAgent* agent : agents) {
            dtCrowdAgentParams params{};
            params.radius = agent->radius;
            params.height = agent->height;
            params.maxAcceleration = agent->acceleration;
            params.maxSpeed = agent->speed;
            params.collisionQueryRange = params.radius * 12.0f;
            params.pathOptimizationRange = params.radius * 30.0f;
            params.separationWeight = engine::CrowdSteering::kSeparationWeight;
            params.obstacleAvoidanceType = engine::CrowdSteering::kAvoidanceQuality;
            const engine::Vector3 at = agent->nextPosition();
            const float pos[3] = {at.x, at.y, at.z};
            const int index = crowd->addAgent(pos, &params);
            if (index < 0 || !agent->hasPath()) {
                continue;
            }
            const engine::Vector3 to = agent->destination();
            const float target[3] = {to.x, to.y, to.z};
            float nearest[3];
            dtPolyRef ref = 0;
            query->findNearestPoly(target, crowd->getQueryHalfExtents(), filter, &ref, nearest);
            if (ref) {
                crowd->requestMoveTarget(index, ref, nearest);
            }
        }
        for (int i = 0; i < crowd->getAgentCount(); ++i) {
            dtCrowdAgent& ag = *crowd->getEditableAgent(i);
            if (ag.active) {
                ag.params.updateFlags = engine::CrowdSteering::UpdateFlags(ag, ag.params.maxSpeed,
                                                                           dtVdist(ag.npos, ag.targetPos));
            }
        }
    }
    ~RawCrowd() { dtFreeCrowd(crowd); }

    void Update(float dt) {
        steering.Update(*crowd, dt);
        for (int i = 0; i < crowd->getAgentCount(); ++i) {
            const dtCrowdAgent& ag = *crowd->getAgent(i);
            if (!ag.active) {
                continue;
            }
            Record& record = records[static_cast<std::size_t>(i)];
            dtVcopy(record.position, ag.npos);
            dtVcopy(record.velocity, ag.vel);
        }
        benchmark::DoNotOptimize(records.data());
    }
};

/// The crowd's update in the running city (the people have bodies: their transforms move them),
/// against raw DetourCrowd updating the same agents.
void BM_PlayCrowd(benchmark::State& state) {
    RunningCity city(1200);
    if (!city.ok) {
        state.SkipWithError("the Play city did not start its mission");
        return;
    }
    auto& nav = city.fresh.runtime->Get<engine::NavigationWorld>();
    std::vector<engine::NavMeshAgent*> agents;
    for (engine::NavMeshAgent* agent : engine::FindObjectsOfType<engine::NavMeshAgent>()) {
        if (agent->isOnNavMesh()) {
            agents.push_back(agent);
        }
    }
    RawCrowd raw(nav.navMesh(), agents);
    std::vector<double> oursUs, rawUs;
    const auto ours = [&] {
        oursUs.push_back(bench::TimeUs([&] { nav.OnFrameLate(engine::Runtime::kFixedRealStep); }));
    };
    const auto plain = [&] {
        rawUs.push_back(bench::TimeUs([&] { raw.Update(engine::Runtime::kFixedRealStep); }));
    };
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        city.fresh.runtime->Frame();
        state.ResumeTiming();
        bench::InTurn(turn, ours, plain);
    }
    state.counters["agents"] = static_cast<double>(agents.size());
    bench::ReportVersusRaw(state, oursUs, rawUs);
}
BENCHMARK(BM_PlayCrowd)->Unit(benchmark::kMicrosecond)->Iterations(600);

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
