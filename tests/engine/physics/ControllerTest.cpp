// The character controller: sliding along walls, steps, slopes, falling and landing, ceilings,
// hit callbacks, SimpleMove, riding a parent platform and direct placement.

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"

namespace physics_test {
namespace {

// Drives a character controller through small box worlds and checks where its feet end up, what it
// touched and whether it stands. SetUp lands the player on a ground whose top is at y = 0; each
// test then adds obstacles, moves the controller and compares feet() with a value worked out from
// the boxes, the capsule's radius and its skin width. Grounded state and collision flags describe
// the latest move, so they are read straight after it. The push-out test builds a runtime and a
// controller of its own for each case instead of using the player.
struct ControllerTest : PhysicsTest {
    GameObject* player = nullptr;
    CharacterController* cc = nullptr;

    void SetUp() override {
        StaticBox("ground", {0, -0.5f, 0}, {100, 1, 100});
        player = &GameObject::Create("player");
        player->transform().SetPosition({0, 0.1f, 0});
        cc = &player->AddComponent<CharacterController>();
        cc->SetHeight(2.0f);
        cc->SetRadius(0.5f);
        // Half the height, so the capsule's bottom is at the object's own position and feet() can
        // return that position directly.
        cc->SetCenter({0, 1, 0});
        Settle();
    }
    // Falls onto whatever is below and stands.
    void Settle() {
        // Up to 30 * 0.2 = 6 m of descent, so a test must place the player less than that above
        // the surface it should stand on.
        for (int i = 0; i < 30; ++i) {
            cc->Move({0, -0.2f, 0});
        }
    }
    // Walks `frames` frames of `speed` m/s along `dir` with a little gravity, like a game would.
    void Walk(const Vector3& dir, float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The downward part presses the capsule onto the floor each frame; with purely level
            // moves the grounded checks after a walk would have nothing to rest on.
            cc->Move(dir * (speed / 60.0f) + Vector3(0, -0.05f, 0));
        }
    }
    Vector3 feet() const { return player->transform().position(); }
};

TEST_F(ControllerTest, StandsOnTheGroundAtSkinDistanceAndStaysGrounded) {
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(feet().y, cc->skinWidth, 0.01f);
    for (int i = 0; i < 10; ++i) {
        cc->Move({0, -0.001f, 0});  // even the smallest fall keeps contact
        EXPECT_TRUE(cc->isGrounded());
    }
    EXPECT_NEAR(feet().y, cc->skinWidth, 0.01f);
}

TEST_F(ControllerTest, SlidesAlongAWallInsteadOfStopping) {
    StaticBox("wall", {0, 1.5f, 3}, {20, 3, 1});  // face at z = 2.5
    // 90 frames at 5 m/s is 7.5 m, about 5.3 m along each axis: z is cut short near 2 while x
    // should run on past 4.
    Walk(Vector3(1, 0, 1).normalized(), 5.0f, 90);
    EXPECT_NEAR(feet().z, 2.0f - cc->skinWidth, 0.03f);  // capsule radius 0.5 from the face
    EXPECT_GT(feet().x, 4.0f);                           // kept going along it
    EXPECT_TRUE(Any(cc->collisionFlags() & CollisionFlags::Sides));
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(ControllerTest, ClimbsStepsUpToStepOffsetOnly) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    // The step offset is left at the component's default, so these heights only work while that
    // default parts 0.29 from 0.45.
    for (const Case c : {Case{0.2f, true}, Case{0.29f, true}, Case{0.45f, false}}) {
        GameObject& step = StaticBox("step", {0, c.stepHeight * 0.5f, 3}, {4, c.stepHeight, 2});
        player->transform().SetPosition({0, 0.1f, 0});
        Settle();
        // Walks 3 m towards a step spanning z = 2 to 4. A climber ends on its top near z = 3; a
        // blocked one stops a radius and a skin short of the face, below 1.5.
        Walk({0, 0, 1}, 3.0f, 60);
        if (c.climbs) {
            EXPECT_NEAR(feet().y, c.stepHeight + cc->skinWidth, 0.02f) << c.stepHeight;
            EXPECT_GT(feet().z, 2.2f) << c.stepHeight;
        } else {
            EXPECT_NEAR(feet().y, cc->skinWidth, 0.02f) << c.stepHeight;
            EXPECT_LT(feet().z, 1.6f) << c.stepHeight;
        }
        EXPECT_TRUE(cc->isGrounded()) << c.stepHeight;
        Destroy(step);
        // Destruction completes at the end of a frame, so one must run or the old step would still
        // stand in the next case.
        runtime.Frame(0.02f);
    }
}

TEST_F(ControllerTest, WalksUpGentleSlopesAndIsStoppedBySteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{30.0f, true}, Case{60.0f, false}}) {
        // A ramp rising along +z from z = 2, as a rotated box.
        GameObject& ramp = GameObject::Create("ramp");
        const float rad = c.degrees * Mathf::Deg2Rad;
        ramp.transform().SetRotation(Quaternion::Euler(-c.degrees, 0, 0));
        // Puts the near edge of the ramp's top face at ground height whatever the angle: the 5 *
        // sin terms for half the length cancel, and so do the 0.5 * cos terms for half the
        // thickness. The walk thus meets a slope and no step.
        ramp.transform().SetPosition(
            {0, 5.0f * std::sin(rad) - 0.5f * std::cos(rad), 2.0f + 5.0f * std::cos(rad)});
        ramp.AddComponent<BoxCollider>(Vector3::zero, Vector3(6, 1, 10));
        player->transform().SetPosition({0, 0.1f, 0});
        Settle();
        Walk({0, 0, 1}, 3.0f, 120);
        if (c.climbs) {
            EXPECT_GT(feet().y, 1.5f) << c.degrees;
            EXPECT_TRUE(cc->isGrounded()) << c.degrees;
        } else {
            EXPECT_LT(feet().y, 0.45f) << c.degrees;
            EXPECT_LT(feet().z, 2.5f) << c.degrees;
        }
        Destroy(ramp);
        runtime.Frame(0.02f);
    }
}

TEST_F(ControllerTest, LeavesAndRegainsGroundWhenWalkingOffALedgeAndLanding) {
    StaticBox("roof", {0, 4.5f, 0}, {4, 1, 4});  // top at 5, edge at z = 2
    player->transform().SetPosition({0, 5.2f, 0});
    Settle();
    ASSERT_NEAR(feet().y, 5.0f + cc->skinWidth, 0.02f);
    std::vector<bool> grounded;
    float vy = 0.0f;
    // Two seconds cover the whole course: the edge is 2 m away, about 40 frames at 3 m/s, and a 5
    // m fall at 20 m/s² takes about 0.71 s, or 42 frames.
    for (int i = 0; i < 120; ++i) {
        // Gravity is added before the move, so even after the reset below each move points
        // slightly down and keeps contact with the roof.
        vy -= 20.0f / 60.0f;
        cc->Move(Vector3(0, vy, 3.0f) / 60.0f);
        if (cc->isGrounded()) {
            vy = 0.0f;
        }
        // Stores only changes of state, so a single frame of flicker at the edge or on landing
        // would lengthen the list and fail the comparison.
        if (grounded.empty() || grounded.back() != cc->isGrounded()) {
            grounded.push_back(cc->isGrounded());
        }
    }
    EXPECT_EQ(grounded, (std::vector<bool>{true, false, true}));  // one fall, one landing
    EXPECT_NEAR(feet().y, cc->skinWidth, 0.02f);
}

TEST_F(ControllerTest, CeilingBumpReportsAboveAndNotGround) {
    StaticBox("ceiling", {0, 3.0f, 0}, {4, 1, 4});  // underside at 2.5; head at 2.08
    // Asks for 1 m where only about 0.34 m is free: 2.5 less the head at 2.08 and the skin of
    // 0.08.
    const CollisionFlags flags = cc->Move({0, 1.0f, 0});
    EXPECT_TRUE(Any(flags & CollisionFlags::Above));
    EXPECT_FALSE(Any(flags & CollisionFlags::Below));
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_NEAR(feet().y + 2.0f, 2.5f - cc->skinWidth, 0.02f);
}

TEST_F(ControllerTest, HitsReachTheControllersBehavioursWithTheObstacle) {
    StaticBox("crate", {0, 0.5f, 2}, {1, 1, 1});
    auto& log = player->AddComponent<Recorder>();
    struct Check : Behaviour {
        Vector3 normal, direction;
        void OnControllerColliderHit(const ControllerColliderHit& h) override {
            // The walk also presses on the ground, whose hits would otherwise overwrite the
            // crate's normal and direction.
            if (h.gameObject().name != "crate") {
                return;
            }
            normal = h.normal;
            direction = h.moveDirection;
        }
    };
    auto& check = player->AddComponent<Check>();
    Walk({0, 0, 1}, 3.0f, 30);
    EXPECT_GT(log.Count("hit:crate"), 0);
    EXPECT_GT(log.Count("hit:ground"), 0);
    EXPECT_NEAR(check.normal.z, -1.0f, 0.05f);
    // Each move goes 0.05 forward and 0.05 down, which would give about 0.71 if the reported
    // direction included the fall.
    EXPECT_NEAR(check.direction.z, 1.0f, 1e-3f);
}

TEST_F(ControllerTest, SimpleMoveFallsUnderGravityIgnoringVerticalSpeed) {
    player->transform().SetPosition({0, 10, 0});
    cc->Move({0, 0, 0});
    float lastY = feet().y;
    runtime.Frame(1.0f / 60.0f);  // sets Time::deltaTime
    int airborne = 0;
    // No frame runs inside the loop, so each call uses the same 1/60 s: 120 calls at 1 m/s make
    // the 2 m checked below.
    for (int i = 0; i < 120; ++i) {
        if (!cc->SimpleMove({1.0f, 50.0f, 0})) {
            ++airborne;  // the 50 up is ignored
        }
        EXPECT_LE(feet().y, lastY + 1e-5f);
        lastY = feet().y;
    }
    EXPECT_NEAR(feet().y, cc->skinWidth, 0.02f);
    EXPECT_TRUE(cc->isGrounded());
    // About sqrt(2 * 10 / 9.81) s of fall at 60 frames per second.
    EXPECT_NEAR(airborne, 60.0f * std::sqrt(2.0f * 10.0f / 9.81f), 3.0f);
    EXPECT_NEAR(feet().x, 2.0f, 0.05f);
    EXPECT_NEAR(cc->velocity().x, 1.0f, 1e-3f);
}

TEST_F(ControllerTest, RidesAKinematicPlatformWhenParentedToIt) {
    GameObject& platform = BodyBox("platform", {10, 1, 0}, {4, 0.4f, 4}, true);  // top at 1.2
    player->transform().SetPosition({10, 1.4f, 0});
    Settle();
    ASSERT_NEAR(feet().y, 1.2f + cc->skinWidth, 0.02f);
    player->transform().SetParent(&platform.transform(), true);
    for (int i = 0; i < 60; ++i) {
        platform.transform().Translate({0.05f, 0.01f, 0}, Transform::Space::World);
        // The controller's own move is only downward, so the 60 * 0.05 = 3 m along x must come
        // from its parent.
        cc->Move({0, -0.05f, 0});
        runtime.Frame(1.0f / 60.0f);
    }
    EXPECT_NEAR(feet().x, 13.0f, 0.01f);
    EXPECT_NEAR(feet().y, 1.8f + cc->skinWidth, 0.02f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(ControllerTest, SwitchingOffAndOnAllowsADirectPlacement) {
    StaticBox("wall", {0, 1, 3}, {10, 2, 1});
    cc->SetEnabled(false);
    EXPECT_EQ(cc->Move({0, 0, 10}), CollisionFlags::None);  // switched off: no move
    player->transform().SetPosition({0, 0.1f, 6});          // straight through the wall
    cc->SetEnabled(true);
    Settle();
    EXPECT_NEAR(feet().z, 6.0f, 1e-4f);
    EXPECT_TRUE(cc->isGrounded());
    // Other objects see the controller where it now is.
    RaycastHit hit;
    // The ray comes from beyond the player and should meet the capsule near z = 6.5. Had physics
    // kept the old place at z = 0, the wall's far face at 3.5 would be hit first.
    ASSERT_TRUE(Physics::Raycast({0, 1, 10}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider, cc);
}

TEST_F(ControllerTest, IsPushedOutOfWhatItMeetsAndOnlyThat) {
    // A box dropped where the controller stands, just ahead of its capsule's axis: a solid one the
    // controller meets pushes it back out, whatever else overlaps it too.
    struct Case {
        const char* what;
        bool trigger;
        bool ignoredLayer;
        bool bodyPart;
        bool pushed;
    };
    const Case cases[] = {
        {"a solid box", false, false, false, true},
        {"a part of a kinematic body", false, false, true, true},
        {"a trigger box", true, false, false, false},
        {"a solid box on a layer it ignores", false, true, false, false},
    };
    for (const Case& c : cases) {
        Runtime rt;
        StaticBox("ground", {0, -0.5f, 0}, {100, 1, 100});
        StaticBox("zone", {0, 1, 0}, {3, 3, 3}, true);  // a trigger round it all the while
        GameObject& who = GameObject::Create("who");
        who.transform().SetPosition({0, 0.1f, 0});
        auto& controller = who.AddComponent<CharacterController>();
        controller.SetHeight(2.0f);
        controller.SetRadius(0.5f);
        controller.SetCenter({0, 1, 0});
        for (int i = 0; i < 10; ++i) {
            controller.Move({0, -0.2f, 0});
        }
        const Vector3 before = who.transform().position();
        if (c.bodyPart) {
            BodyBox("box", {0, 1, 0.6f}, {2, 1, 0.5f}, true);
        } else {
            StaticBox("box", {0, 1, 0.6f}, {2, 1, 0.5f}, c.trigger, c.ignoredLayer ? 9 : 0);
        }
        Physics::IgnoreLayerCollision(0, 9, true);
        // The move has no sideways part, so a change in z can only come from being pushed out. The
        // box's near face is at 0.6 - 0.25 = 0.35, inside the radius of 0.5, and the way out is
        // towards -z.
        controller.Move({0, -0.01f, 0});
        const float pushedBack = before.z - who.transform().position().z;
        if (c.pushed) {
            EXPECT_GT(pushedBack, 0.1f) << c.what;  // out of 0.15 m of overlap
        } else {
            EXPECT_NEAR(pushedBack, 0.0f, 1e-4f) << c.what;
        }
        Physics::IgnoreLayerCollision(0, 9, false);
    }
}

TEST_F(ControllerTest, ControllerEntersTriggerVolumes) {
    GameObject& zone = StaticBox("zone", {0, 1, 3}, {2, 2, 2}, true);
    auto& zoneLog = zone.AddComponent<Recorder>();
    auto& log = player->AddComponent<Recorder>();
    // 6 m in steps of 0.1 m, with a frame after each, takes the capsule right through a zone
    // spanning z = 2 to 4, so one enter and one exit are due.
    for (int i = 0; i < 60; ++i) {
        cc->Move({0, -0.01f, 0.1f});
        runtime.Frame(1.0f / 60.0f);
    }
    EXPECT_GT(feet().z, 5.0f);  // triggers do not block
    EXPECT_EQ(zoneLog.Count("enter:player"), 1);
    EXPECT_EQ(zoneLog.Count("exit:player"), 1);
    EXPECT_EQ(log.Count("enter:zone"), 1);
}

}  // namespace
}  // namespace physics_test
