// Trigger and collision events: which pairs produce them, the enter/stay/exit sequence of moving
// objects, who receives them, silence on deactivation and destruction, safety of callbacks that
// change the world, and the swept test of fast triggers.

#include <cmath>
#include <functional>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

TEST_F(PhysicsTest, KinematicTriggerPassingAWallEntersStaysAndExitsOnce) {
    GameObject& wall = StaticBox("wall", {0, 0, 0}, {1, 2, 2});
    GameObject& probe = BodyBox("probe", {-2, 0, 0}, {0.5f, 0.5f, 0.5f}, true, true);
    auto& probeLog = probe.AddComponent<Recorder>();
    auto& wallLog = wall.AddComponent<Recorder>();
    wallLog.stays = true;
    for (int i = 0; i < 40; ++i) {  // 0.1 m per step, from -2 to +2
        probe.transform().Translate({0.1f, 0, 0}, Transform::Space::World);
        Steps(1);
    }
    EXPECT_EQ(probeLog.log, (Log{"enter:wall", "exit:wall"}));
    ASSERT_GE(wallLog.log.size(), 3u);
    EXPECT_EQ(wallLog.log.front(), "enter:probe");
    EXPECT_EQ(wallLog.log.back(), "exit:probe");
    EXPECT_EQ(wallLog.Count("stay:probe"), static_cast<int>(wallLog.log.size()) - 2);
    EXPECT_GE(wallLog.Count("stay:probe"), 8);  // 1.25 m of overlap at 0.1 m per step
}

TEST_F(PhysicsTest, PairsNeedABodyOrControllerAndTheLayerMatrix) {
    struct Case {
        const char* what;
        bool moverHasBody;
        bool moverIsTrigger;
        bool volumeIsTrigger;
        bool ignoreLayers;
        bool expectEvents;
    };
    const Case cases[] = {
        {"static trigger and static box never meet", false, false, true, false, false},
        {"kinematic solid against static trigger", true, false, true, false, true},
        {"kinematic trigger against static solid", true, true, false, false, true},
        {"kinematic trigger against static trigger", true, true, true, false, true},
        {"kinematic solid against static solid: no events", true, false, false, false, false},
        {"ignored layer pair", true, true, true, true, false},
    };
    for (const Case& c : cases) {
        Runtime rt;
        Layers::Define(10, "Movers");
        GameObject& volume = GameObject::Create("volume");
        volume.AddComponent<BoxCollider>(Vector3::zero, Vector3(2, 2, 2)).SetIsTrigger(c.volumeIsTrigger);
        auto& log = volume.AddComponent<Recorder>();
        GameObject& mover = GameObject::Create("mover");
        mover.SetLayer(10);
        mover.transform().SetPosition({0.5f, 0, 0});
        mover.AddComponent<SphereCollider>(Vector3::zero, 0.3f).SetIsTrigger(c.moverIsTrigger);
        if (c.moverHasBody) {
            mover.AddComponent<Rigidbody>().SetIsKinematic(true);
        }
        if (c.ignoreLayers) {
            Physics::IgnoreLayerCollision(0, 10);
        }
        for (int i = 0; i < 3; ++i) {
            rt.Frame(0.02f);
        }
        EXPECT_EQ(log.Count("enter:mover"), c.expectEvents ? 1 : 0) << c.what;
    }
}

TEST_F(PhysicsTest, EventsReachBothCollidersAndTheirBodiesObjects) {
    // A kinematic holder carries a trigger volume on a child; it drives into a waypoint trigger.
    GameObject& holder = GameObject::Create("holder");
    holder.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& holderLog = holder.AddComponent<Recorder>();
    GameObject& sensor = GameObject::Create("sensor", &holder.transform());
    sensor.transform().SetLocalPosition({0, 0, 2});
    sensor.AddComponent<BoxCollider>(Vector3::zero, Vector3(1, 1, 1)).SetIsTrigger(true);
    auto& sensorLog = sensor.AddComponent<Recorder>();
    GameObject& waypoint = StaticBox("waypoint", {0, 0, 6}, {1, 1, 1}, true);
    auto& waypointLog = waypoint.AddComponent<Recorder>();
    GameObject& bystander = GameObject::Create("bystander");  // unrelated object: hears nothing
    auto& bystanderLog = bystander.AddComponent<Recorder>();

    for (int i = 0; i < 10; ++i) {
        holder.transform().Translate({0, 0, 0.4f}, Transform::Space::World);
        Steps(1);
    }
    EXPECT_EQ(sensorLog.Count("enter:waypoint"), 1);
    EXPECT_EQ(holderLog.Count("enter:waypoint"), 1);
    EXPECT_EQ(waypointLog.Count("enter:sensor"), 1);
    EXPECT_TRUE(bystanderLog.log.empty());
    EXPECT_EQ(sensor.GetComponent<Collider>()->attachedRigidbody(), holder.GetComponent<Rigidbody>());
}

struct StayCounter : Behaviour {
    int* stays = nullptr;
    void OnTriggerStay(Collider&) override { ++*stays; }
};

TEST_F(PhysicsTest, BehavioursAddedOrRemovedWhileAPairTouchesHearItsStaysOnlyWhileThere) {
    // A kinematic body's part rests inside a trigger zone; a behaviour that handles stays comes to
    // one of the objects whose behaviours receive the pair's events, then goes.
    struct Case {
        const char* where;
        std::function<GameObject&(GameObject& zone, GameObject& part, GameObject& body)> target;
    };
    const Case cases[] = {
        {"the part's object", [](GameObject&, GameObject& part, GameObject&) -> GameObject& { return part; }},
        {"its body's object", [](GameObject&, GameObject&, GameObject& body) -> GameObject& { return body; }},
        {"the zone's object", [](GameObject& zone, GameObject&, GameObject&) -> GameObject& { return zone; }},
    };
    for (const Case& c : cases) {
        Runtime rt;
        GameObject& zone = StaticBox("zone", {0, 0, 0}, {2, 2, 2}, true);
        GameObject& body = GameObject::Create("body");
        body.AddComponent<Rigidbody>().SetIsKinematic(true);
        GameObject& part = GameObject::Create("part", &body.transform());
        part.AddComponent<SphereCollider>(Vector3::zero, 0.3f);
        for (int i = 0; i < 3; ++i) {
            rt.Frame(0.02f);
        }
        int stays = 0;
        auto& counter = c.target(zone, part, body).AddComponent<StayCounter>();
        counter.stays = &stays;
        for (int i = 0; i < 3; ++i) {
            rt.Frame(0.02f);
        }
        EXPECT_EQ(stays, 3) << c.where;
        rt.Destroy(counter);
        rt.Frame(0.02f);  // the last frame it is there
        const int before = stays;
        for (int i = 0; i < 3; ++i) {
            rt.Frame(0.02f);
        }
        EXPECT_EQ(stays, before) << c.where << ": heard after it went";
    }
}

struct DeactivateOnEnter : Behaviour {
    Ref<GameObject> target;
    bool destroy = false;
    void OnTriggerEnter(Collider&) override {
        if (!target) {
            return;
        }
        if (destroy) {
            Destroy(*target);
        } else {
            target->SetActive(false);
        }
    }
};

TEST_F(PhysicsTest, SwitchingOffOrDestroyingLeavesWithoutExitEvenFromInsideACallback) {
    for (const bool destroy : {false, true}) {
        Runtime rt;
        GameObject& zone = StaticBox("zone", {0, 0, 0}, {4, 4, 4}, true);
        auto& zoneLog = zone.AddComponent<Recorder>();
        GameObject& a = BodyBox("a", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
        auto& aLog = a.AddComponent<Recorder>();
        GameObject& b = BodyBox("b", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
        // a's first enter switches b off (or destroys it) before b's own enter is delivered.
        auto& killer = a.AddComponent<DeactivateOnEnter>();
        killer.target = Ref<GameObject>(b);
        killer.destroy = destroy;
        Ref<Recorder> bLog(b.AddComponent<Recorder>());
        rt.Frame(0.02f);
        EXPECT_EQ(aLog.Count("enter:zone"), 1);
        EXPECT_EQ(zoneLog.Count("enter:a"), 1);
        // A switched-off b hears nothing more (its enter came after a's); a destroyed one is gone
        // at the end of the frame.
        if (destroy) {
            EXPECT_EQ(bLog, nullptr);
        } else {
            EXPECT_EQ(bLog->log, Log{});
        }
        a.SetActive(false);
        for (int i = 0; i < 3; ++i) {
            rt.Frame(0.02f);
        }
        EXPECT_EQ(zoneLog.Count("exit:a"), 0);
        EXPECT_EQ(zoneLog.Count("exit:b"), 0);
        a.SetActive(true);  // back on: a fresh enter
        rt.Frame(0.02f);
        EXPECT_EQ(zoneLog.Count("enter:a"), 2);
    }
}

TEST_F(PhysicsTest, CallbackChangingTagsAndLayersIsSafe) {
    struct Retag : Behaviour {
        void OnTriggerEnter(Collider& other) override {
            other.gameObject().SetTag("Seen");
            other.gameObject().SetLayer(3);
            gameObject().SetLayer(4);
        }
    };
    GameObject& zone = StaticBox("zone", {0, 0, 0}, {4, 4, 4}, true);
    zone.AddComponent<Retag>();
    GameObject& a = BodyBox("a", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
    auto& aLog = a.AddComponent<Recorder>();
    Steps(3);
    EXPECT_TRUE(a.CompareTag("Seen"));
    EXPECT_EQ(aLog.log, Log{"enter:zone"});  // re-filtering the new layers does not repeat the enter
    Physics::IgnoreLayerCollision(3, 4);
    Steps(2);
    EXPECT_EQ(aLog.log, (Log{"enter:zone", "exit:zone"}));
}

TEST_F(PhysicsTest, TriggerMeetsEachShapeAtItsSurface) {
    // A trigger box whose face is at x = 1; each solid's nearest surface is 1 cm inside or outside it.
    struct Case {
        const char* what;
        float gap;  // from the face to the solid's surface (negative: overlapping)
        bool touches;
    };
    const Case cases[] = {{"1 cm in", -0.01f, true}, {"1 cm out", 0.01f, false}};
    for (const Case& c : cases) {
        Runtime rt;
        GameObject& zone = GameObject::Create("zone");
        zone.AddComponent<BoxCollider>(Vector3::zero, Vector3(2, 2, 2)).SetIsTrigger(true);
        auto& log = zone.AddComponent<Recorder>();
        auto mover = [](const char* name, float x) -> GameObject& {
            GameObject& go = GameObject::Create(name);
            go.transform().SetPosition({x, 0, 0});
            go.AddComponent<Rigidbody>().SetIsKinematic(true);
            return go;
        };
        mover("sphere", 1.5f + c.gap).AddComponent<SphereCollider>(Vector3::zero, 0.5f);
        mover("capsule", 2.0f + c.gap).AddComponent<CapsuleCollider>(Vector3::zero, 0.25f, 2.0f, 0);
        mover("box", 1.5f + c.gap).AddComponent<BoxCollider>(Vector3::zero, Vector3(1, 1, 1));
        rt.Frame(0.02f);
        for (const char* name : {"sphere", "capsule", "box"}) {
            EXPECT_EQ(log.Count(std::string("enter:") + name), c.touches ? 1 : 0) << name << ", " << c.what;
        }
    }
}

TEST_F(PhysicsTest, TriggerMeetsACapsuleAtItsRoundedSurfaceInAnyPose) {
    // A capsule of radius 0.25 whose core (the segment between its cap centres) is 1.5 m long, placed
    // so that its surface is 1 cm inside or outside a trigger's: a turned box's edge beside it upright
    // and lying past it (nearest at the core's middle), a box's face under it lying across, a box's
    // corner facing a cap, a ball under a capsule's side and at its cap.
    const Vector3 diagonal = Vector3(1, 1, 1).normalized();
    struct Case {
        const char* what;
        bool ball;           // the trigger is a ball of radius 0.5, else a box of half size 1
        Vector3 zoneAngles;  // the trigger's turn
        int direction;       // the capsule's axis
        Quaternion turn;     // the capsule's turn
        Vector3 at;          // the capsule's centre with no gap
        Vector3 away;        // the way a gap moves it
    };
    const float edge = std::sqrt(2.0f) + 0.25f;  // a turned box's edge, and the radius
    const Quaternion none = Quaternion::identity;
    // clang-format off
    const Case cases[] = {
        {"upright by a box's edge", false, {0, 45, 0}, 1, none, {edge, 0, 0}, {1, 0, 0}},
        {"lying past a box's edge", false, {0, 45, 0}, 2, none, {edge, 0, 0}, {1, 0, 0}},
        {"lying across a face", false, {0, 0, 0}, 0, Quaternion::Euler(0, 30, 0), {0.3f, 1.25f, 0.2f},
         {0, 1, 0}},
        {"cap facing a corner", false, {0, 0, 0}, 1, Quaternion::FromToRotation(Vector3::up, diagonal),
         Vector3(1, 1, 1) + diagonal, diagonal},
        {"side over a ball", true, {0, 0, 0}, 0, none, {0.4f, 0.75f, 0}, {0, 1, 0}},
        {"cap at a ball", true, {0, 0, 0}, 0, none, {1.5f, 0, 0}, {1, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const float gap : {-0.01f, 0.01f}) {
            Runtime rt;
            GameObject& zone = GameObject::Create("zone");
            zone.transform().SetLocalEulerAngles(c.zoneAngles);
            if (c.ball) {
                zone.AddComponent<SphereCollider>(Vector3::zero, 0.5f).SetIsTrigger(true);
            } else {
                zone.AddComponent<BoxCollider>(Vector3::zero, Vector3(2, 2, 2)).SetIsTrigger(true);
            }
            auto& log = zone.AddComponent<Recorder>();
            GameObject& capsule = GameObject::Create("capsule");
            capsule.transform().SetPositionAndRotation(c.at + c.away * gap, c.turn);
            capsule.AddComponent<Rigidbody>().SetIsKinematic(true);
            capsule.AddComponent<CapsuleCollider>(Vector3::zero, 0.25f, 2.0f, c.direction);
            rt.Frame(0.02f);
            EXPECT_EQ(log.Count("enter:capsule"), gap < 0.0f ? 1 : 0) << c.what << ", gap " << gap;
        }
    }
}

TEST_F(PhysicsTest, TriggerNamesThePartOfABodyAndSeesPartsMoveWithinIt) {
    GameObject& zone = StaticBox("zone", {6, 0, 0}, {1, 1, 1}, true);
    auto& zoneLog = zone.AddComponent<Recorder>();
    GameObject& holder = GameObject::Create("holder");
    holder.AddComponent<Rigidbody>().SetIsKinematic(true);
    holder.AddComponent<BoxCollider>(Vector3::zero, Vector3(1, 1, 1));
    GameObject& arm = GameObject::Create("arm", &holder.transform());
    arm.transform().SetLocalPosition({3, 0, 0});
    arm.AddComponent<SphereCollider>(Vector3::zero, 0.4f);
    holder.AddComponent<SphereCollider>(Vector3(3.5f, 0, 0), 0.4f);  // keeps the pair in the broadphase
    Steps(2);
    EXPECT_TRUE(zoneLog.log.empty());
    arm.transform().SetLocalPosition({6, 0, 0});  // the body stays; only its part moves
    Steps(2);
    arm.transform().SetLocalPosition({3, 0, 0});
    Steps(2);
    EXPECT_EQ(zoneLog.log, (Log{"enter:arm", "exit:arm"}));
}

TEST_F(PhysicsTest, ShapesThatGrowOrMoveWithoutTheirObjectMovingMeetWhatTheyNowReach) {
    // Nothing moves in the world here but a part within its still body or a shape's size: the steps
    // after the change see the shape where it now reaches, and so does a ray for the part alone.
    struct Case {
        const char* what;
        bool partTrigger;  // the changed collider is a trigger (the zone is then solid)
        Vector3 partSize;
        Vector3 zoneAt;
        std::function<void(GameObject& part)> change;
    };
    const Vector3 small(0.5f, 0.5f, 0.5f), upright(0.5f, 12, 0.5f);
    const Case cases[] = {
        {"a part moved within its still body",
         false,
         small,
         {6, 0, 0},
         [](GameObject& part) {
             part.transform().SetLocalPosition({6, 0, 0});
         }},
        {"a part turned within its still body",
         false,
         upright,
         {-6, 0, 0},
         [](GameObject& part) { part.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90)); }},
        {"a part given a new centre",
         false,
         small,
         {6, 0, 0},
         [](GameObject& part) {
             part.GetComponent<BoxCollider>()->SetCenter({6, 0, 0});
         }},
        {"a part grown",
         false,
         small,
         {6, 0, 0},
         [](GameObject& part) {
             part.GetComponent<BoxCollider>()->SetSize({12, 0.5f, 0.5f});
         }},
        {"a trigger of a still body grown",
         true,
         small,
         {6, 0, 0},
         [](GameObject& part) {
             part.GetComponent<BoxCollider>()->SetSize({12, 0.5f, 0.5f});
         }},
    };
    for (const Case& c : cases) {
        Runtime rt;
        GameObject& zone = StaticBox("zone", c.zoneAt, {1, 1, 1}, !c.partTrigger);
        auto& zoneLog = zone.AddComponent<Recorder>();
        GameObject& holder = GameObject::Create("holder");
        holder.AddComponent<Rigidbody>().SetIsKinematic(true);
        holder.AddComponent<BoxCollider>(Vector3::zero, small);
        GameObject& part = GameObject::Create("part", &holder.transform());
        part.SetLayer(9);
        part.AddComponent<BoxCollider>(Vector3::zero, c.partSize).SetIsTrigger(c.partTrigger);
        for (int i = 0; i < 4; ++i) {
            rt.Frame(0.02f);
        }
        ASSERT_TRUE(zoneLog.log.empty()) << c.what;
        c.change(part);
        for (int i = 0; i < 4; ++i) {
            rt.Frame(0.02f);
        }
        EXPECT_EQ(zoneLog.log, (Log{"enter:part"})) << c.what;
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(c.zoneAt + Vector3(0, 0, -5), Vector3::forward, hit, 10.0f, 1u << 9,
                                     QueryTriggerInteraction::Collide))
            << c.what;
    }
}

TEST_F(PhysicsTest, BodySleepingInsideATriggerStaysInside) {
    StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& zone = StaticBox("zone", {0, 1, 0}, {4, 2, 4}, true);
    auto& zoneLog = zone.AddComponent<Recorder>();
    GameObject& crate = BodyBox("crate", {0, 0.6f, 0}, {1, 1, 1});
    for (int i = 0; i < 200 && !crate.GetComponent<Rigidbody>()->IsSleeping(); ++i) {
        Steps(1);
    }
    ASSERT_TRUE(crate.GetComponent<Rigidbody>()->IsSleeping());
    Steps(50);
    EXPECT_EQ(zoneLog.log, Log{"enter:crate"});
}

// Setting a line of the layer matrix to what it already says changes no pair, so it refilters
// nothing: a body asleep on one of the layers stays asleep (each sense volume that wakes sets its
// layer's lines again). A real change still refilters, and wakes it.
TEST_F(PhysicsTest, LayerRuleSetAgainLeavesItsLayersAlone) {
    StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& crate = BodyBox("crate", {0, 0.6f, 0}, {1, 1, 1});
    auto& body = *crate.GetComponent<Rigidbody>();
    Physics::IgnoreLayerCollision(0, 5);
    for (int i = 0; i < 200 && !body.IsSleeping(); ++i) {
        Steps(1);
    }
    ASSERT_TRUE(body.IsSleeping());
    Physics::IgnoreLayerCollision(0, 5);
    Physics::IgnoreLayerCollision(0, 6, false);
    Steps(1);
    EXPECT_TRUE(body.IsSleeping()) << "a rule set to what it was woke the layer's bodies";
    Physics::IgnoreLayerCollision(0, 5, false);
    Steps(1);
    EXPECT_FALSE(body.IsSleeping()) << "a changed rule refilters the layer's bodies";
}

TEST_F(PhysicsTest, FallingBodyGetsCollisionEnterWithContactsAndExitWhenItLeaves) {
    StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& ground = *GameObject::Find("ground");
    auto& groundLog = ground.AddComponent<Recorder>();
    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition({0, 2, 0});
    ball.AddComponent<SphereCollider>(Vector3::zero, 0.5f);
    auto& rb = ball.AddComponent<Rigidbody>();
    struct Grab : Behaviour {
        int enters = 0;
        Vector3 normal, impulse, relative;
        Collider* other = nullptr;
        void OnCollisionEnter(const Collision& c) override {
            ++enters;
            other = c.collider;
            if (!c.contacts.empty()) {
                normal = c.contacts[0].normal;
            }
            impulse = c.impulse;
            relative = c.relativeVelocity;
        }
    };
    auto& grab = ball.AddComponent<Grab>();
    auto& ballLog = ball.AddComponent<Recorder>();
    for (int i = 0; i < 60 && grab.enters == 0; ++i) {
        Steps(1);
    }
    ASSERT_EQ(grab.enters, 1);
    EXPECT_EQ(grab.other, ground.GetComponent<Collider>());
    EXPECT_NEAR(grab.normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
    EXPECT_GT(grab.impulse.y, 0.0f);
    EXPECT_LT(grab.relative.y, -1.0f);  // the ball was falling onto the ground
    EXPECT_EQ(groundLog.Count("center:ball"), 1);
    Steps(20);
    rb.SetVelocity({0, 8, 0});
    Steps(10);
    EXPECT_EQ(ballLog.Count("cexit:ground"), 1);
    EXPECT_EQ(groundLog.Count("cexit:ball"), 1);
}

TEST_F(PhysicsTest, FastTriggersNeedTheSweptTestToHitThinWalls) {
    // A bullet at 300 m/s moves 6 m per step; the wall is 0.2 m thick and 3 m from its start.
    // Swept or not from the start, or made swept after a first step where it stands.
    for (const int mode : {0, 1, 2}) {
        const bool swept = mode != 0;
        Runtime rt;
        GameObject& wall = StaticBox("wall", {0, 0, 3}, {4, 4, 0.2f});
        auto& wallLog = wall.AddComponent<Recorder>();
        GameObject& bullet = GameObject::Create("bullet");
        bullet.AddComponent<SphereCollider>(Vector3::zero, 0.05f).SetIsTrigger(true);
        bullet.AddComponent<Rigidbody>().SetIsKinematic(true);
        bullet.GetComponent<SphereCollider>()->SetSweptTrigger(mode == 1);
        auto& bulletLog = bullet.AddComponent<Recorder>();
        if (mode == 2) {
            rt.Frame(0.02f);
            bullet.GetComponent<SphereCollider>()->SetSweptTrigger(true);
        }
        for (int i = 0; i < 3; ++i) {
            bullet.transform().Translate({0, 0, 6}, Transform::Space::World);
            rt.Frame(0.02f);
        }
        EXPECT_EQ(bulletLog.Count("enter:wall"), swept ? 1 : 0) << "mode " << mode;
        EXPECT_EQ(wallLog.Count("enter:bullet"), swept ? 1 : 0) << "mode " << mode;
        EXPECT_EQ(bulletLog.Count("exit:wall"), swept ? 1 : 0) << "mode " << mode;
    }
}

TEST_F(PhysicsTest, SweptTriggerReportsOnlyTheFirstColliderOnItsPath) {
    StaticBox("first", {0, 0, 2}, {4, 4, 0.2f});
    StaticBox("second", {0, 0, 4}, {4, 4, 0.2f});
    GameObject& bullet = GameObject::Create("bullet");
    bullet.AddComponent<SphereCollider>(Vector3::zero, 0.05f).SetIsTrigger(true);
    bullet.AddComponent<Rigidbody>().SetIsKinematic(true);
    bullet.GetComponent<SphereCollider>()->SetSweptTrigger(true);
    auto& log = bullet.AddComponent<Recorder>();
    Steps(1);
    bullet.transform().SetPosition({0, 0, 6});
    Steps(1);
    EXPECT_EQ(log.log, Log{"enter:first"});
}

}  // namespace
}  // namespace physics_test
