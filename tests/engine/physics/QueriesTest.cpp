// Rays, casts and overlaps: masks, trigger handling, nearest hits, hit fields, and that queries see
// transforms moved since the last step.

#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"

namespace physics_test {
namespace {

// Checks that rays, swept shapes and overlap tests report the right colliders, distances and
// bodies. The tests build a scene from the fixture's helpers or straight from game objects, then
// ask through static Physics calls and compare the hits with distances worked out from the shapes'
// faces. Several of them step the runtime first and then change transforms, layers or enabled
// states, so the answer must come from the changed scene and not from the poses of the last step.
// RaySceneTest gives its two tests the same row of boxes, built afresh before each.
struct RaySceneTest : PhysicsTest {
    // Along +x from the origin: a trigger at 3 (layer 8), a wall at 5 (layer 9), a wall at 8 (layer 0).
    void SetUp() override {
        StaticBox("trigger", {3, 0, 0}, {1, 4, 4}, true, 8);
        StaticBox("wall9", {5, 0, 0}, {1, 4, 4}, false, 9);
        StaticBox("wall0", {8, 0, 0}, {1, 4, 4}, false, 0);
    }
};

TEST_F(RaySceneTest, RayHonoursLayerMaskTriggersAndDistance) {
    struct Case {
        const char* what;
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // Each box is 1 thick along x, so its near face lies half a unit before its centre: 2.5 for
    // the trigger, 4.5 and 7.5 for the walls. The 4.4 ray therefore ends 0.1 short of the first
    // wall.
    const Case cases[] = {
        {"default ignores the trigger", Layers::kAllMask, QueryTriggerInteraction::UseGlobal, 100, "wall9",
         4.5f},
        {"asked for triggers", Layers::kAllMask, QueryTriggerInteraction::Collide, 100, "trigger", 2.5f},
        {"mask without layer 9", 1u << 0, QueryTriggerInteraction::UseGlobal, 100, "wall0", 7.5f},
        {"mask of only the trigger's layer, triggers ignored", 1u << 8, QueryTriggerInteraction::Ignore, 100,
         nullptr, 0},
        {"short ray stops before the wall", Layers::kAllMask, QueryTriggerInteraction::UseGlobal, 4.4f,
         nullptr, 0},
        {"empty mask", 0u, QueryTriggerInteraction::Collide, 100, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(found, c.expected != nullptr) << c.what;
        // EXPECT_EQ does not stop the loop, so a wrong result gets here too. Skipping keeps the
        // checks below from reading a hit that was not found or comparing a name with a null
        // pointer.
        if (!found || !c.expected) {
            continue;
        }
        EXPECT_EQ(hit.collider->gameObject().name, c.expected) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
        // The ray starts at the origin and runs along +x, so the x of the hit point equals the
        // distance.
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << c.what;
    }
}

TEST_F(RaySceneTest, RaycastAllListsEveryColliderNearestFirst) {
    // Keeps the order of the hits, because nearest first is part of what is checked.
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) {
            out.push_back(h.collider->gameObject().name);
        }
        return out;
    };
    EXPECT_EQ(names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100, Layers::kAllMask,
                                        QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"trigger", "wall9", "wall0"}));
    // With the default arguments the trigger drops out, while the walls on layers 9 and 0 both
    // remain.
    EXPECT_EQ(names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0})), (std::vector<std::string>{"wall9", "wall0"}));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {6, 0, 0}));
    // This segment passes right through the trigger, which spans 2.5 to 3.5, and ends before the
    // wall's face at 4.5, so it also shows that a linecast skips triggers by default.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {4, 0, 0}));
}

TEST_F(PhysicsTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    GameObject& wall = StaticBox("wall", {5, 0, 0}, {1, 4, 4});
    // The step lets the world take in the wall at its first place, so the move below has an older
    // pose to replace.
    Steps(1);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10.0f));
    wall.transform().SetPosition({0, 0, 50});  // no step in between
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f));
    EXPECT_NEAR(hit.distance, 48.0f, 1e-3f);  // the wall is 4 deep
    // A parent move carries the child collider with it.
    GameObject& holder = GameObject::Create("holder");
    // The holder still stands at the origin here, so the wall stays at z 50 and only the holder's
    // own move shifts it, to (0, 10, 50). It then spans y 8 to 12, which a ray at y 0 misses and
    // one at y 10 hits.
    wall.transform().SetParent(&holder.transform(), true);
    holder.transform().SetPosition({0, 10, 0});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, 0, 1}, 100.0f));
}

TEST_F(PhysicsTest, CollidersFollowEveryChangeAboveThemButNotAChangeUndoneBeforeTheStep) {
    // Distance to the first solid along +z, or -1 for a miss, which is why a negative value below
    // means that nothing was hit.
    auto distance = [](const Vector3& from) {
        RaycastHit hit;
        return Physics::Raycast(from, {0, 0, 1}, hit, 100.0f) ? hit.distance : -1.0f;
    };
    // A wall two levels below objects without physics of their own.
    GameObject& top = GameObject::Create("top");
    GameObject& mid = GameObject::Create("mid", &top.transform());
    GameObject& wall = GameObject::Create("wall", &mid.transform());
    wall.transform().SetLocalPosition({0, 0, 10});
    wall.AddComponent<BoxCollider>(Vector3::zero, Vector3(1, 1, 1));
    Steps(1);
    EXPECT_NEAR(distance({0, 0, 0}), 9.5f, 1e-3f);
    // Scaling the top object doubles both the wall's offset and its depth: the centre goes from 10
    // to 20 and the half depth from 0.5 to 1, so the face is at 19.
    top.transform().SetLocalScale({2, 2, 2});  // the wall 2 deep at 20
    Steps(1);
    EXPECT_NEAR(distance({0, 0, 0}), 19.0f, 1e-3f);
    GameObject& other = GameObject::Create("other");
    other.transform().SetPosition({5, 0, 0});
    // Under the unscaled new parent the wall is back to 1 deep, at (5, 0, 10). The ray from x 0
    // must now miss, and the one from x 5 meets the face at 9.5.
    mid.transform().SetParent(&other.transform(), false);  // its local values kept, the scale lost
    Steps(1);
    EXPECT_LT(distance({0, 0, 0}), 0.0f);
    EXPECT_NEAR(distance({5, 0, 0}), 9.5f, 1e-3f);

    // A part of a body held still in the world while its body moves.
    GameObject& car = BodyBox("car", {20, 0, 0}, {1, 1, 1}, true);
    GameObject& part = GameObject::Create("part", &car.transform());
    part.transform().SetLocalPosition({0, 0, 10});
    part.AddComponent<BoxCollider>(Vector3::zero, Vector3(1, 1, 1));
    Steps(1);
    car.transform().SetPosition({20, 0, 5});
    // This must follow the car's move, which has just carried the part to z 15. Putting it back at
    // 10 leaves its world pose as it was and changes only its offset from the body, from 10 to 5.
    part.transform().SetPosition({20, 0, 10});
    Steps(1);
    // The ray starts at z 6, past the car's far face at 5.5, and meets the part at 9.5. A part
    // carried along with the car would give 8.5.
    EXPECT_NEAR(distance({20, 0, 6}), 3.5f, 1e-3f);

    // A sleeping body moved and put back before the step stays asleep; a move wakes it.
    GameObject& crate = BodyBox("crate", {40, 0, 10}, {1, 1, 1});
    auto& rb = *crate.GetComponent<Rigidbody>();
    rb.Sleep();
    Steps(1);
    crate.transform().SetPosition({40, 5, 10});
    // The two moves cancel out, so the pose at the step equals the one the body went to sleep
    // with.
    crate.transform().SetPosition({40, 0, 10});
    Steps(1);
    EXPECT_TRUE(rb.IsSleeping());
    crate.transform().SetPosition({40, 0, 12});
    Steps(1);
    EXPECT_FALSE(rb.IsSleeping());
}

TEST_F(PhysicsTest, QueriesAndStepsRightAfterAChangeFindTheColliderWhereItIsNow) {
    // Each case builds a small scene, steps once, makes its change and then looks for the target
    // with a ray through the target's centre as its transform now puts it, on the target's layer
    // only: at once (no step in between), after other queries, and after a step.
    struct Case {
        const char* what;
        std::function<Collider*()> build;
        // Runs after the first frame and gets the collider that build returned. It must shift that
        // collider's world centre by more than 1 unit.
        std::function<void(Collider&)> change;
    };
    // Adds a child without a body of its own, so a collider placed on it becomes a part of the
    // body above.
    auto bone = [](GameObject& parent, const Vector3& at) -> GameObject& {
        GameObject& b = GameObject::Create("bone", &parent.transform());
        b.transform().SetLocalPosition(at);
        return b;
    };
    auto controller = []() -> Collider* {
        GameObject& player = GameObject::Create("player");
        auto& cc = player.AddComponent<CharacterController>();
        cc.SetCenter({0, 1, 0});
        return &cc;
    };
    const Case cases[] = {
        {"a bone turned under a moving parent body",
         [&]() -> Collider* {
             GameObject& root = BodyBox("root", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, true);
             GameObject& arm = bone(root, {0, 1, 0});
             // The sphere starts at (0, 2.5, 0): two bones of 1 each and a centre offset of 0.5.
             return &bone(arm, {0, 1, 0}).AddComponent<SphereCollider>(Vector3(0, 0.5f, 0), 0.2f);
         },
         [](Collider& c) {
             // The target sits on the second bone, so its parent is the arm and the arm's parent
             // is the body. Both change, and the sphere ends at about (1.5, 1, 1), its 1.5 above
             // the arm now pointing along -x.
             Transform& arm = *c.transform().parent();
             arm.parent()->SetPosition({3, 0, 1});
             arm.SetLocalRotation(Quaternion::Euler(0, 0, 90));
         }},
        {"a trigger following a bone of a body",
         [&]() -> Collider* {
             GameObject& root = BodyBox("root", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, true);
             auto& s = bone(root, {0, 2, 0}).AddComponent<SphereCollider>(Vector3::zero, 0.3f);
             s.SetIsTrigger(true);
             return &s;
         },
         [](Collider& c) {
             c.transform().parent()->SetPositionAndRotation({-2, 0, 4}, Quaternion::Euler(0, 45, 0));
             c.transform().SetLocalPosition({1, 2, 0});
         }},
        {"a part of a body given a new centre",
         [&]() -> Collider* {
             GameObject& root = BodyBox("root", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, true);
             return &bone(root, {0, 1, 0}).AddComponent<SphereCollider>(Vector3::zero, 0.2f);
         },
         [](Collider& c) {
             // No transform changes here. The centre goes from (0, 1, 0) to (2, 1, 0) through the
             // shape's own offset alone.
             static_cast<SphereCollider&>(c).SetCenter({2, 0, 0});
         }},
        {"a static collider moved to another layer",
         [&]() -> Collider* {
             return StaticBox("box", {0, 0, 0}, {0.5f, 0.5f, 0.5f}).GetComponent<BoxCollider>();
         },
         [](Collider& c) {
             // The search uses the object's current layer as its mask, so a collider still filed
             // under layer 0 would not be found.
             c.gameObject().SetLayer(9);
             c.transform().SetPosition({0, 3, 0});
         }},
        {"a part of a falling body moved within it after the step wrote the body back",
         [&]() -> Collider* {
             GameObject& body = BodyBox("body", {0, 10, 0}, {0.2f, 0.2f, 0.2f});
             return &bone(body, {1, 0, 0}).AddComponent<SphereCollider>(Vector3::zero, 0.2f);
         },
         [](Collider& c) {
             // The body has fallen for one step and its transform has been written since, so the
             // new local offset must be added to that later pose and not to the starting height of
             // 10.
             c.transform().SetLocalPosition({1, 0, 2});
         }},
        {"a trigger switched on on a kinematic body that moved while it had no collider on",
         [&]() -> Collider* {
             GameObject& root = BodyBox("root", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, true);
             // With the body's own box off and the trigger off as well, no collider is enabled on
             // the body when it moves.
             root.GetComponent<BoxCollider>()->SetEnabled(false);
             auto& s = bone(root, {0, 1, 0}).AddComponent<SphereCollider>(Vector3::zero, 0.3f);
             s.SetIsTrigger(true);
             s.SetEnabled(false);
             return &s;
         },
         [](Collider& c) {
             c.transform().parent()->SetPositionAndRotation({4, 1, -2}, Quaternion::Euler(0, 90, 0));
             // Enabling has to come after the move, as the case is about a collider that joins a
             // body whose pose changed in the meantime.
             c.SetEnabled(true);
         }},
        {"a solid part switched on on a kinematic body that moved while it had no collider on",
         [&]() -> Collider* {
             GameObject& root = GameObject::Create("root");
             // This body never has a collider of its own, so the sphere is the first one to be
             // switched on for it.
             root.AddComponent<Rigidbody>().SetIsKinematic(true);
             auto& s = bone(root, {0, 1, 0}).AddComponent<SphereCollider>(Vector3::zero, 0.3f);
             s.SetEnabled(false);
             return &s;
         },
         [](Collider& c) {
             c.transform().parent()->SetPosition({-3, 2, 5});
             c.SetEnabled(true);
         }},
        {"a character controller moved and then placed by hand", controller,
         [](Collider& c) {
             // The placement replaces the result of the move, so the centre must be found at (0,
             // 1, 3), with no trace of the 0.5 along x.
             static_cast<CharacterController&>(c).Move({0.5f, 0, 0});
             c.transform().SetPosition({0, 0, 3});
         }},
        {"a character controller moved by its move alone", controller,
         [](Collider& c) {
             static_cast<CharacterController&>(c).Move({2, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        // A fresh runtime for each case keeps earlier targets out of the search. While it lives,
        // the Physics calls go to its world and not to the fixture's.
        Runtime rt;
        Collider* target = c.build();
        rt.Frame(0.02f);
        const Vector3 before = target->WorldCenter();
        c.change(*target);
        auto expectFound = [&](const char* when) {
            // Worked out anew on each call, since the falling body has moved on by the time of the
            // last one.
            const Vector3 center = target->WorldCenter();
            const std::uint32_t mask = 1u << target->gameObject().layer();
            RaycastHit hit;
            // Starts 10 units behind the centre on the z axis and aims at it. A failed ASSERT
            // inside a lambda leaves only the lambda, so the later searches of the case still run.
            ASSERT_TRUE(Physics::Raycast(center + Vector3(0, 0, -10), Vector3::forward, hit, 20.0f, mask,
                                         QueryTriggerInteraction::Collide))
                << c.what << ", " << when;
            EXPECT_EQ(hit.collider, target) << c.what << ", " << when;
            // The targets reach less than 1 unit from their centre, so a shorter distance would
            // mean a hit on something in front, or on a shape in the wrong place.
            EXPECT_GT(hit.distance, 9.0f) << c.what << ", " << when;
            EXPECT_TRUE(Physics::CheckSphere(center, 0.05f, mask, QueryTriggerInteraction::Collide))
                << c.what << ", " << when;
        };
        // If the centre had hardly moved, a collider left at its old place could still be hit and
        // the case would prove nothing. A failure here ends the whole test, with the cases that
        // follow.
        ASSERT_GT((target->WorldCenter() - before).magnitude(), 1.0f) << c.what;
        expectFound("at once");
        expectFound("again");
        rt.Frame(0.02f);
        expectFound("after a step");
    }
}

TEST_F(PhysicsTest, HitOnAChildColliderOfABodyNamesColliderBodyAndBodyTransform) {
    GameObject& car = GameObject::Create("car");
    car.transform().SetPosition({0, 0, 10});
    auto& rb = car.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    GameObject& front = GameObject::Create("front", &car.transform());
    front.transform().SetLocalPosition({2, 0, 0});
    front.AddComponent<BoxCollider>(Vector3::zero, Vector3(1, 1, 1));
    GameObject& back = GameObject::Create("back", &car.transform());
    back.transform().SetLocalPosition({-2, 0, 0});
    back.AddComponent<SphereCollider>(Vector3::zero, 0.5f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "front");
    EXPECT_EQ(hit.rigidbody, &rb);
    // The hit names the transform of the body, while the collider still tells which child was
    // struck.
    EXPECT_EQ(hit.transform, &car.transform());
    ASSERT_TRUE(Physics::Raycast({-2, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "back");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // The body moves; its parts go with it before the next step.
    car.transform().SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast({-2, 0, 0}, {0, 0, 1}, hit));
    // The sphere's centre is now at z 20, and its radius of 0.5 leaves 19.5.
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
}

TEST_F(PhysicsTest, OverlapSphereIncludesTriggersAndHonoursMaskAndShape) {
    StaticBox("near", {2, 0, 0}, {1, 1, 1});             // face at 1.5
    StaticBox("volume", {0, 0, 3}, {2, 2, 2}, true, 8);  // face at 2
    StaticBox("far", {0, 0, -5}, {1, 1, 1});             // face at 4.5
    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition({1.7f, 1.7f, 0});  // sphere r 0.5: 1.9 from the centre
    ball.AddComponent<SphereCollider>(Vector3::zero, 0.5f);
    GameObject& corner = GameObject::Create("corner");  // bounds reach 2.5 away, the box itself 3.2
    corner.transform().SetPosition({2.3f, 2.3f, 0});
    corner.transform().SetRotation(Quaternion::Euler(0, 0, 45));
    // Tells a test of the shape from a test of its bounds. The turned box reaches about 0.92 along
    // x and y, so the near corner of its bounds is about 1.95 from the origin, within the 2.2 used
    // below, while its nearest face is about 2.6 away.
    corner.AddComponent<BoxCollider>(Vector3::zero, Vector3(1.3f, 1.3f, 1));

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) {
            out.push_back(c->gameObject().name);
        }
        // Sorted so that the checks do not depend on the order in which the overlaps are reported.
        std::sort(out.begin(), out.end());
        return out;
    };
    // Overlaps count triggers by default, unlike the rays above, so the volume is in the list
    // without being asked for.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3::zero, 2.2f)),
              (std::vector<std::string>{"ball", "near", "volume"}));
    EXPECT_EQ(
        names(Physics::OverlapSphere(Vector3::zero, 2.2f, Layers::kAllMask, QueryTriggerInteraction::Ignore)),
        (std::vector<std::string>{"ball", "near"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3::zero, 2.2f, 1u << 8)),
              (std::vector<std::string>{"volume"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3::zero, 1.4f)), (std::vector<std::string>{}));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, -3}, 1.4f));  // "far" is 1.5 away
    EXPECT_TRUE(Physics::CheckSphere({0, 0, -3}, 1.6f));
}

TEST_F(PhysicsTest, OverlapSphereFindsEachPartOfABodyAndMeshes) {
    GameObject& body = BodyBox("body", {0, 0, 0}, {1, 1, 1}, true);
    GameObject& arm = GameObject::Create("arm", &body.transform());
    arm.transform().SetLocalPosition({3, 0, 0});
    // The full length of 2 includes the round caps, so the arm reaches 1 unit to each side of x 3.
    arm.AddComponent<CapsuleCollider>(Vector3::zero, 0.25f, 2.0f, 0);  // along x: 2 .. 4
    GameObject& ground = GameObject::Create("ground");
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-10, -2, -10}, {10, -2, -10}, {10, -2, 10}, {-10, -2, 10}};
    // Two triangles form a flat floor at y -2, wound so that the cross product of their edges
    // points up.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    ground.AddComponent<MeshCollider>(mesh);

    auto count = [](const Vector3& c, float r) { return Physics::OverlapSphere(c, r).size(); };
    EXPECT_EQ(count({1.95f, 0, 0}, 0.1f), 1u);  // only the arm's cap
    EXPECT_EQ(count({1.0f, 0, 0}, 0.6f), 1u);   // only the box
    // The box ends at 0.5 and the arm starts at 2, so this centre is 0.75 from each, just within
    // the radius of 0.8.
    EXPECT_EQ(count({1.25f, 0, 0}, 0.8f), 2u);  // both parts, counted apart
    EXPECT_EQ(count({5, -1.5f, 5}, 0.6f), 1u);  // the mesh floor
    EXPECT_EQ(count({5, -1.0f, 5}, 0.6f), 0u);
}

TEST_F(PhysicsTest, SphereAndCapsuleCastsStopAtTheFirstSolidAndSkipStartOverlaps) {
    StaticBox("wall", {0, 0, 10}, {4, 4, 1});
    StaticBox("volume", {0, 0, 5}, {4, 4, 1}, true);
    StaticBox("around", {0, 0, 0}, {1, 1, 1});  // the casts start inside it
    RaycastHit hit;
    // The sphere starts inside the box around the origin and passes through the trigger, and
    // neither may be reported in place of the wall.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.collider->gameObject().name, "wall");
    EXPECT_NEAR(hit.distance, 9.0f, 0.02f);  // face at 9.5, less the radius
    EXPECT_NEAR(hit.point.z, 9.5f, 0.02f);
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 20.0f, Layers::kAllMask,
                                    QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject().name, "volume");
    ASSERT_TRUE(Physics::CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.3f, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.collider->gameObject().name, "wall");
    // The capsule stands upright, so only its radius counts along z: 9.5 less 0.3.
    EXPECT_NEAR(hit.distance, 9.2f, 0.02f);
    // The limit is on how far the sphere travels. It would need 9 to touch the wall, and the box
    // it starts in must not count as a hit either.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 8.0f));
}

}  // namespace
}  // namespace physics_test
