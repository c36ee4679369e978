// Rigid bodies: force modes, forces acting once per fixed step, gravity, explosion force direction and
// fall-off, kinematic bodies pushing, write-back to transforms, settings switches and joints.

#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"

namespace physics_test {
namespace {

GameObject& FloatingBall(const Vector3& pos, float mass) {
    GameObject& go = GameObject::Create("ball");
    go.transform().SetPosition(pos);
    go.AddComponent<SphereCollider>(Vector3::zero, 0.5f);
    auto& rb = go.AddComponent<Rigidbody>();
    rb.SetMass(mass);
    rb.SetUseGravity(false);
    rb.SetAngularDrag(0.0f);
    return go;
}

TEST_F(PhysicsTest, ForceModesScaleByMassAndStepAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one 0.02 s step, mass 2, argument 10 along x
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        Runtime rt;
        auto& rb = *FloatingBall({0, 0, 0}, 2.0f).GetComponent<Rigidbody>();
        rb.AddForce({10, 0, 0}, c.mode);
        rt.Frame(0.02f);
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        rt.Frame(0.02f);  // nothing piles up: the next step adds nothing
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(PhysicsTest, ForceAddedEveryFixedUpdateActsOncePerStepEvenWithSeveralStepsAFrame) {
    struct Push : Behaviour {
        void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce({4, 0, 0}); }
    };
    GameObject& ball = FloatingBall({0, 0, 0}, 2.0f);
    ball.AddComponent<Push>();
    runtime.Frame(0.02f);  // Start runs; first push
    for (int i = 0; i < 5; ++i) {
        runtime.Frame(0.1f);  // five steps per frame
    }
    // 26 steps of a = 2 m/s² over 0.02 s each.
    EXPECT_NEAR(ball.GetComponent<Rigidbody>()->velocity().x, 26 * 2.0f * 0.02f, 1e-3f);
}

TEST_F(PhysicsTest, GravityPullsDynamicBodiesAndTheirTransformsFollow) {
    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition({0, 10, 0});
    ball.AddComponent<SphereCollider>(Vector3::zero, 0.5f);
    auto& rb = ball.AddComponent<Rigidbody>();
    Steps(50);  // one second
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(ball.transform().position().y, 10.0f - 0.5f * 9.81f * 1.02f, 0.05f);  // semi-implicit Euler
    rb.SetUseGravity(false);
    const float v = rb.velocity().y;
    Steps(5);
    EXPECT_NEAR(rb.velocity().y, v, 1e-4f);
    rb.SetIsKinematic(true);
    const Vector3 held = ball.transform().position();
    Steps(5);
    EXPECT_EQ(ball.transform().position(), held);
}

TEST_F(PhysicsTest, ExplosionForcePushesAwayWithLinearFallOffAndLift) {
    struct Case {
        const char* what;
        Vector3 ballPos;
        float radius;
        float upwards;
        float expectedSpeed;  // impulse 100 on mass 1
        bool expectLift;
    };
    // The ball's bounds reach 0.5 towards the blast at the origin.
    const Case cases[] = {
        {"inside the radius", {3, 0, 0}, 5.0f, 0.0f, 100.0f * (1.0f - 2.5f / 5.0f), false},
        {"closer is stronger", {1.5f, 0, 0}, 5.0f, 0.0f, 100.0f * (1.0f - 1.0f / 5.0f), false},
        {"beyond the radius", {6, 0, 0}, 5.0f, 0.0f, 0.0f, false},
        {"radius 0 means everywhere, full force", {20, 0, 0}, 0.0f, 0.0f, 100.0f, false},
        {"upwards modifier lifts", {3, 0, 0}, 5.0f, 1.0f, 100.0f * (1.0f - 2.5f / 5.0f), true},
    };
    for (const Case& c : cases) {
        Runtime rt;
        auto& rb = *FloatingBall(c.ballPos, 1.0f).GetComponent<Rigidbody>();
        rb.AddExplosionForce(100.0f, Vector3::zero, c.radius, c.upwards, ForceMode::Impulse);
        const Vector3 v = rb.velocity();
        EXPECT_NEAR(v.magnitude(), c.expectedSpeed, 0.05f) << c.what;
        if (c.expectedSpeed == 0.0f) {
            continue;
        }
        EXPECT_GT(v.x, 0.0f) << c.what;
        if (c.expectLift) {
            EXPECT_NEAR(v.y / v.x, 1.0f / 2.5f, 0.01f) << c.what;
        } else {
            EXPECT_NEAR(v.y, 0.0f, 1e-3f) << c.what;
        }
    }
}

TEST_F(PhysicsTest, KinematicBodyPushesDynamicOnesAndNeverSleeps) {
    StaticBox("ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& crate = BodyBox("crate", {0, 0.5f, 0}, {1, 1, 1});
    GameObject& pusher = BodyBox("pusher", {-2, 0.5f, 0}, {1, 1, 2}, true);
    Steps(150);  // everything at rest, the crate asleep
    EXPECT_TRUE(crate.GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_FALSE(pusher.GetComponent<Rigidbody>()->IsSleeping());
    for (int i = 0; i < 50; ++i) {
        pusher.GetComponent<Rigidbody>()->MovePosition(pusher.transform().position() + Vector3(0.05f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.5f, 1e-4f);
    EXPECT_GT(crate.transform().position().x, 0.9f);  // shoved ahead of the pusher
}

TEST_F(PhysicsTest, KinematicVelocityFollowsEachMoveAndFallsToZeroWhenItStands) {
    // A kinematic body's velocity is worked out at each step from its move since the step before,
    // standing or not, at the step's length.
    GameObject& mover = BodyBox("mover", {0, 0, 0}, {1, 1, 1}, true);
    Rigidbody& rb = *mover.GetComponent<Rigidbody>();
    Transform& t = mover.transform();
    Steps(5);
    struct Step {
        const char* what;
        std::function<void()> move;
        float length;  // of the step, seconds
        Vector3 linear, angular;
    };
    const float turn = 2.0f * Mathf::Deg2Rad;
    const Step steps[] = {
        {"standing", nullptr, 0.02f, {0, 0, 0}, {0, 0, 0}},
        {"moved 0.1 m along x",
         [&] {
             t.SetPosition({0.1f, 0, 0});
         },
         0.02f,
         {5, 0, 0},
         {0, 0, 0}},
        {"standing after the move", nullptr, 0.02f, {0, 0, 0}, {0, 0, 0}},
        {"standing on", nullptr, 0.02f, {0, 0, 0}, {0, 0, 0}},
        {"moved back where it stood before",
         [&] {
             t.SetPosition({0, 0, 0});
         },
         0.02f,
         {-5, 0, 0},
         {0, 0, 0}},
        {"turned about y",
         [&] { t.SetRotation(Quaternion::Euler(0, 2, 0)); },
         0.02f,
         {0, 0, 0},
         {0, turn / 0.02f, 0}},
        {"standing turned", nullptr, 0.02f, {0, 0, 0}, {0, 0, 0}},
        {"moved by MovePosition",
         [&] {
             rb.MovePosition({0, 0.2f, 0});
         },
         0.02f,
         {0, 10, 0},
         {0, 0, 0}},
        {"standing, steps of half the length", nullptr, 0.01f, {0, 0, 0}, {0, 0, 0}},
        {"moved at steps of half the length",
         [&] {
             t.SetPosition({0, 0.3f, 0});
         },
         0.01f,
         {0, 10, 0},
         {0, 0, 0}},
        {"standing again", nullptr, 0.01f, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Step& s : steps) {
        if (s.move) {
            s.move();
        }
        Time::fixedDeltaTime = s.length;
        runtime.Frame(s.length);
        const Vector3 v = rb.velocity(), w = rb.angularVelocity();
        EXPECT_NEAR((v - s.linear).magnitude(), 0.0f, 1e-3f)
            << s.what << ": " << v.x << " " << v.y << " " << v.z;
        EXPECT_NEAR((w - s.angular).magnitude(), 0.0f, 1e-3f)
            << s.what << ": " << w.x << " " << w.y << " " << w.z;
    }
    Time::fixedDeltaTime = 0.02f;
}

TEST_F(PhysicsTest, KinematicBodyWhoseCollidersWereOffAppearsWhereItIsStandingStill) {
    // A kinematic body with every collider off meets nothing, so the world does not follow it; when
    // a collider comes on it is where its transform is, and its jump there is no push.
    StaticBox("ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& crate = BodyBox("crate", {0, 0.5f, 0}, {1, 1, 1});
    GameObject& fist = BodyBox("fist", {-10, 0.5f, 0}, {1, 0.8f, 0.8f}, true);
    auto& box = *fist.GetComponent<BoxCollider>();
    Rigidbody& rb = *fist.GetComponent<Rigidbody>();
    box.SetEnabled(false);
    Steps(100);  // the crate at rest
    for (float x : {-8.0f, -6.0f, -1.0f}) {
        fist.transform().SetPosition({x, 0.5f, 0});
        Steps(1);
        EXPECT_NEAR(rb.position().x, x, 1e-5f);  // the body's pose is its transform's while idle
        EXPECT_EQ(rb.velocity().sqrMagnitude(), 0.0f);
    }
    box.SetEnabled(true);  // now touching the crate's side
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-3, 0.5f, 0}, Vector3::right, hit, 10.0f));
    EXPECT_EQ(hit.collider, &box);
    Steps(20);
    EXPECT_LT(rb.velocity().magnitude(), 1e-4f);
    EXPECT_LT(crate.GetComponent<Rigidbody>()->velocity().magnitude(), 0.5f);
    EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.05f);  // not flung away
    // Moving on from there with its collider on pushes as a kinematic body does.
    for (int i = 0; i < 20; ++i) {
        rb.MovePosition(fist.transform().position() + Vector3(0.05f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(rb.velocity().x, 2.5f, 1e-3f);
    EXPECT_GT(crate.transform().position().x, 0.5f);
}

TEST_F(PhysicsTest, ABodySwitchedOffLeavesItsCollidersWhereTheyAreAndTakesThemBackWhenOn) {
    for (const bool kinematic : {true, false}) {
        Runtime rt;
        GameObject& crate = BodyBox("crate", {0, 0.5f, 0}, {1, 1, 1}, kinematic);
        GameObject& handle = GameObject::Create("handle", &crate.transform());
        handle.AddComponent<SphereCollider>(Vector3(0, 1, 0), 0.2f).SetIsTrigger(true);
        Rigidbody& rb = *crate.GetComponent<Rigidbody>();
        rt.Frame(0.02f);
        rb.SetEnabled(false);
        crate.transform().SetPosition({3, 0.5f, 0});
        rt.Frame(0.02f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({3, 0.5f, -5}, Vector3::forward, hit, 10.0f)) << kinematic;
        EXPECT_EQ(hit.rigidbody, nullptr) << kinematic;
        ASSERT_TRUE(Physics::Raycast({3, 1.5f, -5}, Vector3::forward, hit, 10.0f, ~0u,
                                     QueryTriggerInteraction::Collide))
            << kinematic;
        EXPECT_EQ(hit.collider, handle.GetComponent<SphereCollider>()) << kinematic;
        rb.SetEnabled(true);
        rt.Frame(0.02f);
        ASSERT_TRUE(Physics::Raycast({3, 0.5f, -5}, Vector3::forward, hit, 10.0f)) << kinematic;
        EXPECT_EQ(hit.rigidbody, &rb) << kinematic;
    }
}

TEST_F(PhysicsTest, ChildOfADynamicBodyMovesWithItAndScriptMovesTeleport) {
    GameObject& crate = BodyBox("crate", {0, 5, 0}, {1, 1, 1});
    GameObject& lid = GameObject::Create("lid", &crate.transform());
    lid.transform().SetLocalPosition({0, 1, 0});
    lid.AddComponent<BoxCollider>(Vector3::zero, Vector3(1, 0.2f, 1));
    // A kinematic body of its own under the falling one is carried along too.
    GameObject& sensor = GameObject::Create("sensor", &crate.transform());
    sensor.transform().SetLocalPosition({0, -2, 0});
    auto& sensorCol = sensor.AddComponent<SphereCollider>(Vector3::zero, 0.05f);
    sensorCol.SetIsTrigger(true);
    sensor.AddComponent<Rigidbody>().SetIsKinematic(true);
    Steps(10);
    EXPECT_NEAR(lid.transform().position().y - crate.transform().position().y, 1.0f, 1e-4f);
    const std::vector<Collider*> near = Physics::OverlapSphere(sensor.transform().position(), 0.01f);
    EXPECT_NE(std::find(near.begin(), near.end(), &sensorCol), near.end());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "lid");
    EXPECT_NEAR(hit.point.y, lid.transform().position().y + 0.1f, 1e-3f);
    const float vy = crate.GetComponent<Rigidbody>()->velocity().y;
    crate.transform().SetPosition({10, 5, 0});  // a teleport keeps the velocity
    Steps(1);
    EXPECT_NEAR(crate.transform().position().x, 10.0f, 1e-4f);
    EXPECT_LT(crate.GetComponent<Rigidbody>()->velocity().y, vy);
}

TEST_F(PhysicsTest, BodyOfOnePartLandsWhereThePartIsWhereverItSitsInTheBody) {
    // A narrow pillar (top at y = 1) with nothing around it: a part that is not where it should be
    // misses it and falls on.
    struct Case {
        const char* what;
        Vector3 pillarAt;
        Vector3 partCenter;    // the collider's own centre offset
        Vector3 partPosition;  // where the part's object sits in the body
        Quaternion partRotation;
        Vector3 partSize;
        Vector3 movedTo;  // the part's object moved here within the body after the first step
    };
    const Quaternion none = Quaternion::identity;
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    const Case cases[] = {
        {"centred", {0, 0.5f, 0}, {0, 0, 0}, {0, 0, 0}, none, {1, 1, 1}, {0, 0, 0}},
        {"collider centre offset", {2, 0.5f, 0}, {2, 0, 0}, {0, 0, 0}, none, {1, 1, 1}, {0, 0, 0}},
        {"part object offset", {2, 0.5f, 0}, {0, 0, 0}, {2, 0, 0}, none, {1, 1, 1}, {2, 0, 0}},
        {"part turned", {0, 0.5f, 1.2f}, {0, 0, 0}, {0, 0, 0}, quarter, {3, 1, 1}, {0, 0, 0}},
        {"part moved after the start", {2, 0.5f, 0}, {0, 0, 0}, {0, 0, 0}, none, {1, 1, 1}, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        Runtime rt;
        StaticBox("pillar", c.pillarAt, {0.6f, 1, 0.6f});
        GameObject& body = GameObject::Create("body");
        body.transform().SetPosition({0, 3, 0});
        const bool ownObject =
            c.partPosition == Vector3::zero && c.partRotation == none && c.movedTo == Vector3::zero;
        GameObject& part = ownObject ? body : GameObject::Create("part", &body.transform());
        if (!ownObject) {
            part.transform().SetLocalPosition(c.partPosition);
            part.transform().SetLocalRotation(c.partRotation);
        }
        auto& box = part.AddComponent<BoxCollider>(c.partCenter, c.partSize);
        auto& rb = body.AddComponent<Rigidbody>();
        rb.SetConstraints(RigidbodyConstraints::FreezeRotation);  // the body's centre is its origin
        rt.Frame(0.02f);
        if (!ownObject) {
            part.transform().SetLocalPosition(c.movedTo);
        }
        for (int i = 0; i < 100; ++i) {
            rt.Frame(0.02f);
        }
        EXPECT_NEAR(box.WorldCenter().y, 1.5f, 0.02f) << c.what;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.pillarAt + Vector3(0, 5, 0), Vector3::down, hit)) << c.what;
        EXPECT_EQ(hit.collider, &box) << c.what;
    }
}

TEST_F(PhysicsTest, HingedChainHangsFromTheWorldAndStaysTogether) {
    // A door-like plank hinged to the world at its top edge, and a second plank hanging from it.
    GameObject& top = BodyBox("top", {0, 5, 0}, {0.2f, 1, 0.2f});
    auto& hinge = top.AddComponent<HingeJoint>();
    hinge.anchor = {0, 0.5f, 0};
    hinge.axis = {0, 0, 1};
    GameObject& low = BodyBox("low", {0, 4, 0}, {0.2f, 1, 0.2f});
    auto& ball = low.AddComponent<CharacterJoint>();
    ball.anchor = {0, 0.5f, 0};
    ball.axis = {0, -1, 0};
    ball.connectedBody = top.GetComponent<Rigidbody>();
    top.GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    Steps(100);
    EXPECT_EQ(runtime.Get<PhysicsWorld>().jointCount(), 2);
    const Vector3 pivot = top.transform().TransformPoint({0, 0.5f, 0});
    EXPECT_NEAR(Vector3::Distance(pivot, {0, 5.5f, 0}), 0.0f, 0.02f);
    const Vector3 topEnd = top.transform().TransformPoint({0, -0.5f, 0});
    const Vector3 lowStart = low.transform().TransformPoint({0, 0.5f, 0});
    EXPECT_LT(Vector3::Distance(topEnd, lowStart), 0.02f);
    EXPECT_NEAR(top.transform().position().z, 0.0f, 1e-3f);  // the hinge allows no swing out of its plane
    // Without the joint the low plank falls away.
    low.GetComponent<CharacterJoint>()->SetEnabled(false);
    Steps(40);
    EXPECT_LT(low.transform().position().y, 2.0f);
}

TEST_F(PhysicsTest, FixedJointCarriesTheConnectedBody) {
    GameObject& anchorBody = BodyBox("anchor", {0, 5, 0}, {1, 1, 1}, true);
    GameObject& cargo = BodyBox("cargo", {2, 5, 0}, {1, 1, 1});
    cargo.AddComponent<FixedJoint>().connectedBody = anchorBody.GetComponent<Rigidbody>();
    for (int i = 0; i < 50; ++i) {
        anchorBody.transform().Translate({0, 0, 0.05f}, Transform::Space::World);
        Steps(1);
    }
    EXPECT_NEAR(cargo.transform().position().z, 2.5f, 0.05f);
    EXPECT_NEAR(cargo.transform().position().y, 5.0f, 0.05f);
}

}  // namespace
}  // namespace physics_test
