// Hierarchy: world values through parents, keep-world reparenting, directions, paths.

#include <gtest/gtest.h>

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
    grandchild.Unwatch();
}
