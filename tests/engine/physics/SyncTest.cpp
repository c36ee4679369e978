// The pose sync: moved transforms reach the world that mirrors them, and only that world, whatever
// else watches, drops or takes over a watched transform in between.

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

/// The name of the collider straight below `at` (from 5 m above it), or "" when none.
std::string Below(const Vector3& at, std::uint32_t mask = Physics::kDefaultRaycastLayers) {
    RaycastHit hit;
    if (!Physics::Raycast(at + Vector3(0, 5, 0), Vector3::down, hit, 10.0f, mask)) {
        return "";
    }
    return hit.collider->gameObject().name;
}

TEST_F(PhysicsTest, ANestedRuntimesWorldLeavesTheOuterWorldsChangesToIt) {
    GameObject& outer = StaticBox("outer", {0, 0, 0}, {1, 1, 1});
    Steps(1);
    {
        Runtime inner;  // its world's first record has the same number as the outer box's
        GameObject::Create("inner").AddComponent<BoxCollider>(Vector3::zero, Vector3(1, 1, 1));
        inner.Frame(0.02f);
        outer.transform().SetPosition({5, 0, 0});
        outer.SetLayer(7);
        inner.Frame(0.02f);  // the inner world takes every queued change and keeps the outer ones
        EXPECT_EQ(Below({5, 0, 0}), "");
        EXPECT_EQ(Below({0, 0, 0}), "inner");
    }
    EXPECT_EQ(Below({0, 0, 0}), "");
    EXPECT_EQ(Below({5, 0, 0}, 1u << 7), "outer");
    EXPECT_EQ(Below({5, 0, 0}, 1u << 0), "");
}

TEST_F(PhysicsTest, AColliderSwitchedOffAfterAMoveLeavesNoTraceForTheOneThatTakesItsPlace) {
    GameObject& a = StaticBox("a", {0, 0, 0}, {1, 1, 1});
    StaticBox("b", {10, 0, 0}, {1, 1, 1});
    Steps(1);
    a.transform().SetPosition({2, 0, 0});
    a.GetComponent<BoxCollider>()->SetEnabled(false);  // dropped while its move is queued
    GameObject& c = StaticBox("c", {20, 0, 0}, {1, 1, 1});
    Steps(1);
    c.transform().SetPosition({30, 0, 0});
    a.transform().SetPosition({4, 0, 0});
    Steps(1);
    const std::pair<Vector3, std::string> expected[] = {
        {{0, 0, 0}, ""},   {{2, 0, 0}, ""},  {{4, 0, 0}, ""},
        {{10, 0, 0}, "b"}, {{20, 0, 0}, ""}, {{30, 0, 0}, "c"},
    };
    for (const auto& [at, name] : expected) {
        EXPECT_EQ(Below(at), name) << at.x;
    }
    a.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(Below({4, 0, 0}), "a");
}

}  // namespace
}  // namespace physics_test
