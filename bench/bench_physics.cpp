// Physics in a city of 400 m × 400 m: about 300 static buildings, 150 bodies in the streets kept
// awake (as the people's and cars' bodies are in play), 40 kinematic triggers moving along the
// streets (bullets, sensors) and 30 static trigger volumes. Each case times our world and raw Bullet
// on the same city in turns and reports both medians and their ratio (ours_us, raw_us, ratio).
//
//   BM_StepAwake     one fixed step (0.02 s) through PhysicsWorld, with its pose sync, write-back
//                    and events; against raw Bullet stepping the same world (same shapes and box
//                    margins, same pair filtering) and then reading the touching pairs from its
//                    manifolds against the last step's, which is what a raw Bullet game does for its
//                    trigger and collision callbacks
//   BM_RayMoving     one ray of 100 m, with the movers moved before each ray (our world must sync
//                    their poses first); against a raw Bullet ray after the same move and the
//                    movers' bounds updated (Bullet's tight boxes, which a move of 0.3 m always
//                    leaves; our world's boxes reach ahead of a moving body and are left seldom)
//   BM_OverlapOurs   one 9 m sphere overlap
//
// The same seed builds the same city for every benchmark.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

struct Box {
    Vector3 center, size;
};

// The city as plain data, shared by both worlds.
struct CityPlan {
    std::vector<Box> buildings;
    std::vector<Vector3> bodies;    // 1 m crates resting on the ground
    std::vector<Vector3> movers;    // start of each kinematic trigger (radius 0.3)
    std::vector<Vector3> moverDir;  // unit direction along its street
    std::vector<Box> volumes;       // trigger boxes
    std::vector<Vector3> rayFrom, rayDir;
    std::vector<Vector3> overlapAt;

    CityPlan() {
        std::mt19937 rng(7);
        auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
        // Blocks on a 20 × 15 grid: 300 buildings with streets between them.
        for (int i = 0; i < 20; ++i) {
            for (int j = 0; j < 15; ++j) {
                const float x = -190.0f + static_cast<float>(i) * 20.0f;
                const float z = -180.0f + static_cast<float>(j) * 25.0f;
                const float h = uni(6.0f, 40.0f);
                buildings.push_back({{x, h * 0.5f, z}, {uni(8.0f, 12.0f), h, uni(10.0f, 15.0f)}});
            }
        }
        for (int k = 0; k < 150; ++k) {
            bodies.push_back({-180.0f + static_cast<float>(k % 19) * 20.0f, 0.5f, uni(-180, 180)});
        }
        for (int k = 0; k < 40; ++k) {
            movers.push_back({-180.0f + static_cast<float>(k % 19) * 20.0f, 1.0f, uni(-150, 150)});
            moverDir.push_back(k % 2 ? Vector3::forward : Vector3::back);
        }
        for (int k = 0; k < 30; ++k) {
            volumes.push_back(
                {{-170.0f + static_cast<float>(k % 17) * 20.0f, 1.5f, uni(-180, 180)}, {4, 3, 4}});
        }
        for (int k = 0; k < 100; ++k) {
            rayFrom.push_back({uni(-190, 190), 1.5f, uni(-190, 190)});
            const float a = uni(0.0f, 6.2831853f);
            rayDir.push_back({std::cos(a), uni(-0.05f, 0.05f), std::sin(a)});
        }
        for (int k = 0; k < 64; ++k) {
            overlapAt.push_back({uni(-190, 190), 1.0f, uni(-190, 190)});
        }
    }
};

const CityPlan& Plan() {
    static const CityPlan plan;
    return plan;
}

// --- Our world ---

struct OurCity {
    Runtime runtime;
    std::vector<Transform*> movers;
    std::vector<Rigidbody*> bodies;

    OurCity() {
        const CityPlan& p = Plan();
        auto box = [](const char* name, const Box& b, bool trigger) -> GameObject& {
            GameObject& go = GameObject::Create(name);
            go.transform().SetPosition(b.center);
            go.AddComponent<BoxCollider>(Vector3::zero, b.size).SetIsTrigger(trigger);
            return go;
        };
        box("ground", {{0, -0.5f, 0}, {400, 1, 400}}, false);
        for (const Box& b : p.buildings) {
            box("building", b, false);
        }
        for (const Box& v : p.volumes) {
            box("volume", v, true);
        }
        for (const Vector3& c : p.bodies) {
            GameObject& go = box("crate", {c, {1, 1, 1}}, false);
            bodies.push_back(&go.AddComponent<Rigidbody>());
        }
        for (const Vector3& m : p.movers) {
            GameObject& go = GameObject::Create("mover");
            go.transform().SetPosition(m);
            go.AddComponent<SphereCollider>(Vector3::zero, 0.3f).SetIsTrigger(true);
            go.AddComponent<Rigidbody>().SetIsKinematic(true);
            movers.push_back(&go.transform());
        }
        for (int i = 0; i < 300; ++i) {
            Step(i);  // let the crates settle
        }
    }

    void Move(int step) {
        const CityPlan& p = Plan();
        const float along = static_cast<float>(step % 1000) * 0.3f;
        for (size_t k = 0; k < movers.size(); ++k) {
            movers[k]->SetPosition(p.movers[k] + p.moverDir[k] * (along - 150.0f));
        }
    }
    void Step(int step) {
        Move(step);
        for (Rigidbody* body : bodies) {
            body->WakeUp();
        }
        runtime.Get<PhysicsWorld>().OnFixedStep(0.02f);
    }
};

// --- Raw Bullet, the same city ---

struct RawCity {
    // The pairs touching after the last step (lower object first), sorted; the raw side's events.
    using Touch = std::pair<const btCollisionObject*, const btCollisionObject*>;
    std::vector<Touch> touching, previous;
    int entered = 0, exited = 0;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<btCollisionObject*> movers;
    std::vector<btRigidBody*> bodies;

    RawCity() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        const CityPlan& p = Plan();
        // Boxes with the margin the game gives them (nearly sharp edges).
        auto boxShape = [&](const Vector3& size) {
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
            shapes.back()->setMargin(std::min(0.005f, shapes.back()->getMargin()));
            return shapes.back().get();
        };
        auto fixed = [&](const Box& b, bool trigger) {
            boxShape(b.size);
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shapes.back().get());
            o->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(b.center.x, b.center.y, b.center.z)));
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
            world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            o->forceActivationState(ISLAND_SLEEPING);
            objects.push_back(std::move(o));
        };
        fixed({{0, -0.5f, 0}, {400, 1, 400}}, false);
        for (const Box& b : p.buildings) {
            fixed(b, false);
        }
        for (const Box& v : p.volumes) {
            fixed(v, true);
        }
        btCollisionShape* crate = boxShape({1, 1, 1});
        btVector3 inertia;
        crate->calculateLocalInertia(1.0f, inertia);
        for (const Vector3& c : p.bodies) {
            motions.push_back(std::make_unique<btDefaultMotionState>(
                btTransform(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z))));
            auto rb = std::make_unique<btRigidBody>(1.0f, motions.back().get(), crate, inertia);
            rb->setSleepingThresholds(0.05f, 0.05f);
            world.addRigidBody(rb.get());
            bodies.push_back(rb.get());
            objects.push_back(std::move(rb));
        }
        shapes.push_back(std::make_unique<btSphereShape>(0.3f));
        for (const Vector3& m : p.movers) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shapes.back().get());
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(m.x, m.y, m.z)));
            o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world.addCollisionObject(o.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            o->forceActivationState(DISABLE_DEACTIVATION);
            movers.push_back(o.get());
            objects.push_back(std::move(o));
        }
        for (int i = 0; i < 300; ++i) {
            Step(i);
        }
    }
    ~RawCity() {
        for (auto& o : objects) {
            if (auto* rb = btRigidBody::upcast(o.get())) {
                world.removeRigidBody(rb);
            } else {
                world.removeCollisionObject(o.get());
            }
        }
    }

    void Move(int step) {
        const CityPlan& p = Plan();
        const float along = static_cast<float>(step % 1000) * 0.3f;
        for (size_t k = 0; k < movers.size(); ++k) {
            const Vector3 at = p.movers[k] + p.moverDir[k] * (along - 150.0f);
            movers[k]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        }
    }
    /// What a raw Bullet user does before querying moved objects outside a step.
    void UpdateMoverBounds() {
        for (btCollisionObject* o : movers) {
            world.updateSingleAabb(o);
        }
    }
    void Step(int step) {
        Move(step);
        for (btRigidBody* body : bodies) {
            body->activate(true);
        }
        world.stepSimulation(0.02f, 0, 0.02f);
        DeriveEvents();
    }
    /// Touching pairs (a contact point at or below zero distance) from the manifolds, against the last
    /// step's: the enters and exits a game's trigger and collision callbacks need.
    void DeriveEvents() {
        std::swap(touching, previous);
        touching.clear();
        const int count = dispatcher.getNumManifolds();
        for (int m = 0; m < count; ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int i = 0; i < manifold->getNumContacts(); ++i) {
                if (manifold->getContactPoint(i).getDistance() <= 0.0f) {
                    touching.push_back(std::minmax(manifold->getBody0(), manifold->getBody1()));
                    break;
                }
            }
        }
        std::sort(touching.begin(), touching.end());
        touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
        size_t i = 0, j = 0;
        while (i < touching.size() || j < previous.size()) {
            if (j == previous.size() || (i < touching.size() && touching[i] < previous[j])) {
                ++entered, ++i;
            } else if (i == touching.size() || previous[j] < touching[i]) {
                ++exited, ++j;
            } else {
                ++i, ++j;
            }
        }
    }
    bool Ray(const Vector3& origin, const Vector3& direction) {
        const btVector3 from(origin.x, origin.y, origin.z);
        const Vector3 end = origin + direction.normalized() * 100.0f;
        const btVector3 to(end.x, end.y, end.z);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        world.rayTest(from, to, cb);
        return cb.hasHit();
    }
};

void BM_StepAwake(benchmark::State& state) {
    OurCity ours;
    RawCity raw;
    std::vector<double> oursUs, rawUs;
    int step = 300;
    for (auto _ : state) {
        oursUs.push_back(bench::TimeUs([&] { ours.Step(step); }));
        rawUs.push_back(bench::TimeUs([&] { raw.Step(step); }));
        ++step;
    }
    int awake = 0;
    for (Rigidbody* body : ours.bodies) {
        awake += !body->IsSleeping();
    }
    state.counters["awake"] = awake;
    state.counters["pairs"] = ours.runtime.Get<PhysicsWorld>().pairCount();
    state.counters["raw_pairs"] = static_cast<double>(raw.touching.size());
    bench::ReportVersusRaw(state, oursUs, rawUs);
}
BENCHMARK(BM_StepAwake)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void BM_RayMoving(benchmark::State& state) {
    OurCity ours;
    RawCity raw;
    const CityPlan& p = Plan();
    std::vector<double> oursUs, rawUs;
    int hits = 0, step = 300;
    for (auto _ : state) {
        const size_t k = static_cast<size_t>(step) % p.rayFrom.size();
        ours.Move(step);
        raw.Move(step);
        ++step;
        oursUs.push_back(bench::TimeUs([&] {
            RaycastHit hit;
            hits += Physics::Raycast(p.rayFrom[k], p.rayDir[k], hit, 100.0f);
        }));
        rawUs.push_back(bench::TimeUs([&] {
            raw.UpdateMoverBounds();
            hits += raw.Ray(p.rayFrom[k], p.rayDir[k]);
        }));
    }
    benchmark::DoNotOptimize(hits);
    bench::ReportVersusRaw(state, oursUs, rawUs);
}
BENCHMARK(BM_RayMoving)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_OverlapOurs(benchmark::State& state) {
    OurCity city;
    const CityPlan& p = Plan();
    size_t k = 0, found = 0;
    for (auto _ : state) {
        found += Physics::OverlapSphere(p.overlapAt[k++ % p.overlapAt.size()], 9.0f).size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapOurs)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
