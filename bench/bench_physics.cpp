// Physics in a city of 400 m × 400 m: about 300 static buildings, 150 bodies resting in the streets,
// 40 kinematic triggers moving along the streets (bullets, sensors) and 30 static trigger volumes.
//
//   BM_StepOurs / BM_StepRawBullet   one fixed step (0.02 s) through PhysicsWorld, with its pose sync,
//                                    write-back and events; and raw Bullet stepping the same world
//   BM_RaysOurs / BM_RaysRawBullet   100 rays of 100 m (time per batch; items = rays)
//   BM_OverlapOurs                   one 9 m sphere overlap
//
// The same seed builds the same city for every benchmark.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <vector>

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
            go.AddComponent<Rigidbody>();
        }
        for (const Vector3& m : p.movers) {
            GameObject& go = GameObject::Create("mover");
            go.transform().SetPosition(m);
            go.AddComponent<SphereCollider>(Vector3::zero, 0.3f).SetIsTrigger(true);
            go.AddComponent<Rigidbody>().SetIsKinematic(true);
            movers.push_back(&go.transform());
        }
        for (int i = 0; i < 300; ++i) {
            Step(i);  // let the crates settle and sleep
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
        runtime.Get<PhysicsWorld>().OnFixedStep(0.02f);
    }
};

// --- Raw Bullet, the same city ---

struct RawCity {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<btCollisionObject*> movers;

    RawCity() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        const CityPlan& p = Plan();
        auto fixed = [&](const Box& b, bool trigger) {
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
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
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        btCollisionShape* crate = shapes.back().get();
        btVector3 inertia;
        crate->calculateLocalInertia(1.0f, inertia);
        for (const Vector3& c : p.bodies) {
            motions.push_back(std::make_unique<btDefaultMotionState>(
                btTransform(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z))));
            auto rb = std::make_unique<btRigidBody>(1.0f, motions.back().get(), crate, inertia);
            world.addRigidBody(rb.get());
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

    void Step(int step) {
        const CityPlan& p = Plan();
        const float along = static_cast<float>(step % 1000) * 0.3f;
        for (size_t k = 0; k < movers.size(); ++k) {
            const Vector3 at = p.movers[k] + p.moverDir[k] * (along - 150.0f);
            movers[k]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        }
        world.stepSimulation(0.02f, 0, 0.02f);
    }
};

void BM_StepOurs(benchmark::State& state) {
    OurCity city;
    int step = 300;
    for (auto _ : state) {
        city.Step(step++);
    }
    state.counters["pairs"] = city.runtime.Get<PhysicsWorld>().pairCount();
}
BENCHMARK(BM_StepOurs)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StepRawBullet(benchmark::State& state) {
    RawCity city;
    int step = 300;
    for (auto _ : state) {
        city.Step(step++);
    }
}
BENCHMARK(BM_StepRawBullet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RaysOurs(benchmark::State& state) {
    OurCity city;
    const CityPlan& p = Plan();
    int hits = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < p.rayFrom.size(); ++k) {
            RaycastHit hit;
            hits += Physics::Raycast(p.rayFrom[k], p.rayDir[k], hit, 100.0f);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.rayFrom.size()));
}
BENCHMARK(BM_RaysOurs)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RaysRawBullet(benchmark::State& state) {
    RawCity city;
    const CityPlan& p = Plan();
    int hits = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < p.rayFrom.size(); ++k) {
            const btVector3 from(p.rayFrom[k].x, p.rayFrom[k].y, p.rayFrom[k].z);
            const Vector3 end = p.rayFrom[k] + p.rayDir[k].normalized() * 100.0f;
            const btVector3 to(end.x, end.y, end.z);
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            city.world.rayTest(from, to, cb);
            hits += cb.hasHit();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.rayFrom.size()));
}
BENCHMARK(BM_RaysRawBullet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
