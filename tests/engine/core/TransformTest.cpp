// Hierarchy: world values through parents, keep-world reparenting, directions, paths.

#include <gtest/gtest.h>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "tests/common/LoggedErrors.h"

using namespace engine;

namespace {
bool Near(const Vector3& a, const Vector3& b) {
    return Vector3::Distance(a, b) < 1e-4f;
}

struct TransformTest : ::testing::Test {
    Runtime runtime;
    Transform& parent = GameObject::Create("parent").transform();
    Transform& child = GameObject::Create("child").transform();
    void SetUp() override {
        parent.SetPosition({10, 0, 0});
        parent.SetRotation(Quaternion::Euler(0, 90, 0));
        parent.SetLocalScale({2, 2, 2});
    }
};
}  // namespace

TEST_F(TransformTest, ChildWorldValuesComposeParentTranslationRotationAndScale) {
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, 1});
    // Yaw 90 turns local forward to world right; scale 2 doubles the offset.
    EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.forward(), Vector3::right));
    EXPECT_TRUE(Near(parent.InverseTransformPoint(child.position()), {0, 0, 1}));
    EXPECT_TRUE(Near(child.lossyScale(), {2, 2, 2}));
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalValuesAsAsked) {
    child.SetPosition({5, 1, 5});
    child.SetRotation(Quaternion::Euler(0, 45, 0));
    child.SetParent(&parent, true);
    EXPECT_TRUE(Near(child.position(), {5, 1, 5}));
    EXPECT_TRUE(Quaternion::Angle(child.rotation(), Quaternion::Euler(0, 45, 0)) < 0.01f);
    EXPECT_TRUE(Near(child.lossyScale(), {1, 1, 1}));

    const Vector3 local = child.localPosition();
    child.SetParent(nullptr, false);
    EXPECT_TRUE(Near(child.position(), local));
}

TEST_F(TransformTest, DirectionsFollowLeftHandedYawPitchAndRoll) {
    struct Case {
        Vector3 euler, forward, right, up;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        child.SetEulerAngles(c.euler);
        EXPECT_TRUE(Near(child.forward(), c.forward)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        EXPECT_TRUE(Near(child.right(), c.right));
        EXPECT_TRUE(Near(child.up(), c.up));
    }
}

TEST_F(TransformTest, FindByPathAndRefusalToParentUnderOwnDescendant) {
    child.SetParent(&parent, false);
    auto& grandchild = GameObject::Create("hand", &child).transform();
    EXPECT_EQ(parent.Find("child/hand"), &grandchild);
    EXPECT_EQ(parent.Find("child/foot"), nullptr);
    EXPECT_EQ(parent.Find("hand"), nullptr) << "a path names every level";
    grandchild.gameObject().SetActive(false);
    EXPECT_EQ(parent.FindDeep("hand"), &grandchild) << "at any depth, hidden or not";
    EXPECT_EQ(parent.FindDeep("foot"), nullptr);
    {
        testing_support::ExpectLoggedError refused("cannot become a child of its own descendant");
        parent.SetParent(&grandchild);
    }
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_TRUE(grandchild.IsChildOf(parent));
    EXPECT_EQ(&grandchild.root(), &parent);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    child.SetPosition({0, 0, 0});
    child.LookAt({3, 0, 3});
    EXPECT_TRUE(Near(child.forward(), Vector3{1, 0, 1}.normalized()));
    EXPECT_NEAR(child.eulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(TransformTest, WatchedTransformsAreQueuedOnceForEveryChangeAboveThemUntilTaken) {
    child.SetParent(&parent, false);
    Transform& grandchild = GameObject::Create("grandchild", &child).transform();
    grandchild.Watch();
    Transform::TakeChangedWatched();

    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(Quaternion::Euler(0, 45, 0));
    child.SetLocalPosition({0, 1, 0});
    EXPECT_EQ(Transform::TakeChangedWatched(), std::vector<Transform*>{&grandchild});
    EXPECT_TRUE(Transform::TakeChangedWatched().empty());

    // Watched after its parent moved, before the changes are taken: the parent's next move reaches it.
    parent.SetLocalPosition({4, 5, 6});
    child.Watch();
    parent.SetLocalPosition({7, 8, 9});
    EXPECT_EQ(Transform::TakeChangedWatched(), (std::vector<Transform*>{&grandchild, &child}));
    child.Unwatch();

    // Moved under another parent: that parent's moves reach it, the old parent's no longer do.
    Transform& other = GameObject::Create("other").transform();
    grandchild.SetParent(&other);
    Transform::TakeChangedWatched();
    other.SetLocalPosition({1, 0, 0});
    parent.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(Transform::TakeChangedWatched(), std::vector<Transform*>{&grandchild});
    grandchild.Unwatch();
    other.SetLocalPosition({2, 0, 0});
    EXPECT_TRUE(Transform::TakeChangedWatched().empty());
}

TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem) {
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, 1});
    Transform& hand = GameObject::Create("hand", &child).transform();
    hand.SetLocalPosition({0, 1, 0});
    Transform& other = GameObject::Create("other").transform();
    other.SetPosition({0, 5, 0});

    // Each step changes something above the hand after its world values were read; the second and
    // later moves of the same transform come before the changes are taken, when a change mark stops
    // early.
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector3 handPosition;
        Vector3 handForward;
    };
    const Step steps[] = {
        {"parent moves",
         [&] {
             parent.SetPosition({20, 0, 0});
         },
         {22, 2, 0},
         Vector3::right},
        {"parent moves again",
         [&] {
             parent.SetPosition({30, 0, 0});
         },
         {32, 2, 0},
         Vector3::right},
        {"parent turns", [&] { parent.SetRotation(Quaternion::identity); }, {30, 2, 2}, Vector3::forward},
        {"parent grows",
         [&] {
             parent.SetLocalScale({1, 1, 1});
         },
         {30, 1, 1},
         Vector3::forward},
        {"child turns",
         [&] { child.SetLocalRotation(Quaternion::Euler(0, 0, 90)); },
         {29, 0, 1},
         Vector3::forward},
        {"child moves under another", [&] { child.SetParent(&other, false); }, {-1, 5, 1}, Vector3::forward},
        {"child leaves its parent", [&] { child.SetParent(nullptr, false); }, {-1, 0, 1}, Vector3::forward},
    };
    for (const Step& step : steps) {
        (void)hand.position();  // keeps the world values until the next change
        (void)hand.rotation();
        step.change();
        EXPECT_TRUE(Near(hand.position(), step.handPosition)) << step.what;
        EXPECT_TRUE(Near(hand.forward(), step.handForward)) << step.what;
        EXPECT_TRUE(Near(hand.lossyScale(), child.lossyScale())) << step.what;
    }
    Transform::TakeChangedWatched();
}
