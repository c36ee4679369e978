// Hierarchy: world values through parents, keep-world reparenting, directions, paths.

#include <gtest/gtest.h>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "tests/common/LoggedErrors.h"

using namespace engine;

namespace {
// For values that went through rotations and so carry rounding error; the exact comparisons
// further down use SameBits instead.
bool Near(const Vector3& a, const Vector3& b) {
    return Vector3::Distance(a, b) < 1e-4f;
}

// Both transforms start as roots; each test that needs a hierarchy links them itself and chooses
// whether the child keeps its local or its world values. The parent's yaw of 90 and scale of 2
// make a wrong order of scale, rotation and translation show in the results.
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
    // With false the local values stay as they are and the world values follow from the new
    // parent.
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, 1});
    // Yaw 90 turns local forward to world right; scale 2 doubles the offset.
    EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.forward(), Vector3::right));
    // The way back undoes the steps in reverse: (12, 0, 0) less the parent position is (2, 0, 0),
    // turned back it is (0, 0, 2), and divided by the scale it is (0, 0, 1).
    EXPECT_TRUE(Near(parent.InverseTransformPoint(child.position()), {0, 0, 1}));
    EXPECT_TRUE(Near(child.lossyScale(), {2, 2, 2}));
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalValuesAsAsked) {
    child.SetPosition({5, 1, 5});
    child.SetRotation(Quaternion::Euler(0, 45, 0));
    // With true the local values are recomputed to hold the world pose. The offset from the parent
    // is (-5, 1, 5), turned back (-5, 1, -5), halved (-2.5, 0.5, -2.5).
    child.SetParent(&parent, true);
    EXPECT_TRUE(Near(child.position(), {5, 1, 5}));
    EXPECT_TRUE(Quaternion::Angle(child.rotation(), Quaternion::Euler(0, 45, 0)) < 0.01f);
    // World scale stays 1 under a parent of scale 2, so the local scale must have become 0.5.
    EXPECT_TRUE(Near(child.lossyScale(), {1, 1, 1}));

    const Vector3 local = child.localPosition();
    // Without a parent, local values are world values, so the kept local position reads back as
    // the world position.
    child.SetParent(nullptr, false);
    EXPECT_TRUE(Near(child.position(), local));
}

TEST_F(TransformTest, DirectionsFollowLeftHandedYawPitchAndRoll) {
    struct Case {
        Vector3 euler, forward, right, up;
    };
    // One quarter turn about each axis: positive yaw takes forward to right, positive pitch takes
    // forward to down, and positive roll takes right to up. Checking all three directions catches
    // a mirrored axis that a single one would miss.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        // The child has no parent in this test, so the angles set here are the whole world
        // rotation.
        child.SetEulerAngles(c.euler);
        EXPECT_TRUE(Near(child.forward(), c.forward)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        EXPECT_TRUE(Near(child.right(), c.right));
        EXPECT_TRUE(Near(child.up(), c.up));
    }
}

TEST_F(TransformTest, FindByPathAndRefusalToParentUnderOwnDescendant) {
    child.SetParent(&parent, false);
    auto& grandchild = GameObject::Create("hand", &child).transform();
    // The path starts below the transform that is searched and does not include its own name.
    EXPECT_EQ(parent.Find("child/hand"), &grandchild);
    EXPECT_EQ(parent.Find("child/foot"), nullptr);
    EXPECT_EQ(parent.Find("hand"), nullptr) << "a path names every level";
    grandchild.gameObject().SetActive(false);
    EXPECT_EQ(parent.FindDeep("hand"), &grandchild) << "at any depth, hidden or not";
    EXPECT_EQ(parent.FindDeep("foot"), nullptr);
    {
        testing_support::ExpectLoggedError refused("cannot become a child of its own descendant");
        // The tree is parent, child, hand, so this would close a loop, and a walk up the parents
        // would never reach a root. The block keeps the expected error tied to this one call.
        parent.SetParent(&grandchild);
    }
    // The refused call must leave the tree as it was, seen from both ends.
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_TRUE(grandchild.IsChildOf(parent));
    EXPECT_EQ(&grandchild.root(), &parent);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    child.SetPosition({0, 0, 0});
    child.LookAt({3, 0, 3});
    EXPECT_TRUE(Near(child.forward(), Vector3{1, 0, 1}.normalized()));
    // Equal x and z offsets give a yaw of 45 degrees.
    EXPECT_NEAR(child.eulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(TransformTest, WatchedTransformsAreQueuedOnceForEveryChangeAboveThemUntilTaken) {
    child.SetParent(&parent, false);
    Transform& grandchild = GameObject::Create("grandchild", &child).transform();
    grandchild.Watch();
    // Drops whatever the setup above queued, so the next take holds only the changes made after
    // it.
    Transform::TakeChangedWatched();

    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(Quaternion::Euler(0, 45, 0));
    child.SetLocalPosition({0, 1, 0});
    // Three changes above it, on two different ancestors, give one entry, and the unwatched child
    // is not listed.
    EXPECT_EQ(Transform::TakeChangedWatched(), std::vector<Transform*>{&grandchild});
    EXPECT_TRUE(Transform::TakeChangedWatched().empty());

    // Watched after its parent moved, before the changes are taken: the parent's next move reaches it.
    parent.SetLocalPosition({4, 5, 6});
    child.Watch();
    parent.SetLocalPosition({7, 8, 9});
    // The grandchild comes first because the move before the child was watched had already queued
    // it; the child joins with the second move.
    EXPECT_EQ(Transform::TakeChangedWatched(), (std::vector<Transform*>{&grandchild, &child}));
    child.Unwatch();

    // Moved under another parent: that parent's moves reach it, the old parent's no longer do.
    Transform& other = GameObject::Create("other").transform();
    grandchild.SetParent(&other);
    // The reparenting is itself a change that could queue the grandchild, so it is taken out
    // before the moves under test.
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
    // The steps build on each other, so their order matters. First step: the hand is at (0, 1, 1)
    // in the parent's space, doubled (0, 2, 2), turned by yaw 90 (2, 2, 0), and moved by 20 gives
    // (22, 2, 0). In the step where the child rolls by 90, the hand's offset goes from up to left,
    // (-1, 0, 0), which with the child's (0, 0, 1) and the parent's 30 gives (29, 0, 1).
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
        // The reads before this are essential: without a kept value there would be nothing that
        // could go stale.
        step.change();
        EXPECT_TRUE(Near(hand.position(), step.handPosition)) << step.what;
        EXPECT_TRUE(Near(hand.forward(), step.handForward)) << step.what;
        // The hand's own scale is 1, so its world scale must equal that of the child.
        EXPECT_TRUE(Near(hand.lossyScale(), child.lossyScale())) << step.what;
    }
    // Taken only after the last step, because the steps are meant to run with earlier changes
    // still untaken.
    Transform::TakeChangedWatched();
}

namespace {
// World values worked out afresh from the local values up the parents, in the order the transform
// composes them, to compare kept values with to the bit.
Quaternion FreshRotation(const Transform& t) {
    // The parent's rotation goes on the left. Floating-point products depend on grouping, so the
    // recursion from the root down is part of what makes an exact comparison possible.
    return t.parent() ? FreshRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
// Multiplies the scales component by component and leaves rotation out of it.
Vector3 FreshScale(const Transform& t) {
    return t.parent() ? Vector3::Scale(FreshScale(*t.parent()), t.localScale()) : t.localScale();
}
// Carries a point up one parent at a time: scale, then rotate, then translate. With the fixture's
// parent, (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (12, 0, 0). Another order of the
// operations could round differently and fail the exact comparison.
Vector3 FreshPosition(const Transform& t) {
    Vector3 point = t.localPosition();
    for (const Transform* at = t.parent(); at; at = at->parent()) {
        point = at->localPosition() + at->localRotation() * Vector3::Scale(at->localScale(), point);
    }
    return point;
}
// No tolerance on purpose: a kept value has to come from the same arithmetic as the fresh walk. By
// the rules of float comparison 0.0 equals -0.0, and a NaN equals nothing.
bool SameBits(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// A figure: a root, a spine of `depth` bones, each with a point and a short arm of two bones, so
// the root holds 1 + 4 * depth transforms (a depth of 6 is a subtree large enough to be stamped).
struct Figure {
    // Plain pointers to transforms that belong to their game objects; a Figure neither owns nor
    // destroys them.
    Transform* root = nullptr;
    // In order of creation, with parents before their children. It keeps listing a transform that
    // is later moved to another figure.
    std::vector<Transform*> all;
    // Overwritten in each round, so it ends as the hand on the last spine bone.
    Transform* deepest = nullptr;
    // Stays null for a depth below 3, so only deeper figures can carry another one or have this
    // bone turned.
    Transform* spine2 = nullptr;
    Figure(const std::string& name, int depth) {
        root = &GameObject::Create(name).transform();
        all.push_back(root);
        Transform* bone = root;
        for (int i = 0; i < depth; ++i) {
            // The new bone becomes the parent for the next round, which makes the spine a chain,
            // and the pitch grows by 5 degrees per bone so that rotations differ along it.
            bone = Add("spine" + std::to_string(i), bone, {0.0f, 0.3f, 0.05f}, {5.0f * i, 3.0f, 1.0f});
            Transform* arm = Add("arm", bone, {0.2f, 0.0f, 0.0f}, {0, 0, 30});
            deepest = Add("hand", arm, {0.25f, 0.0f, 0.01f}, {10, 20, 0});
            Add("point", bone, {0.0f, 0.1f, 0.1f}, {0, 0, 0});
            if (i == 2) {
                spine2 = bone;
            }
        }
    }
    // Creates the transform under its parent before setting values, so position and angles are
    // local to that parent. The returned pointer lets the constructor hang further parts on it.
    Transform* Add(const std::string& name, Transform* parent, Vector3 position, Vector3 euler) {
        Transform& t = GameObject::Create(name, parent).transform();
        t.SetLocalPosition(position);
        t.SetLocalEulerAngles(euler);
        all.push_back(&t);
        return &t;
    }
    // Fills the kept world values, so that a change made afterwards has something to invalidate in
    // every part.
    void ReadAll() const {
        for (Transform* t : all) {
            (void)t->position();
            (void)t->rotation();
        }
    }
};

::testing::AssertionResult MatchesFreshWalk(const Figure& figure) {
    // Stops at the first mismatch and returns the object's name, which EXPECT_TRUE prints along
    // with the step.
    for (const Transform* t : figure.all) {
        if (!SameBits(t->position(), FreshPosition(*t)) || !SameBits(t->rotation(), FreshRotation(*t)) ||
            !SameBits(t->lossyScale(), FreshScale(*t))) {
            return ::testing::AssertionFailure() << t->gameObject().name << " keeps a stale world value";
        }
    }
    return ::testing::AssertionSuccess();
}
}  // namespace

TEST_F(TransformTest, KeptWorldValuesOfLargeAndSmallSubtreesEqualAFreshWalkAfterEveryChange) {
    // Figures below and above the size from which a subtree is stamped, and one carried by another.
    Figure small("small", 2);
    // By 1 + 4 * depth this one has 25 transforms, the small one 9 and the rider 21.
    Figure walker("walker", 6);
    Figure carrier("carrier", 6);
    Figure rider("rider", 5);
    // From here a change of the carrier's root must reach through its own bones into a second
    // figure.
    rider.root->SetParent(carrier.spine2, false);
    std::vector<Figure*> figures{&small, &walker, &carrier, &rider};
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // Each step starts from the poses and parents the previous ones left, so moving or removing
    // one changes what the later ones test.
    const Step steps[] = {
        {"roots move and turn",
         [&] {
             for (Figure* f : figures) {
                 // The carrier precedes its rider in the list, so the rider is first moved along
                 // and then given its own world pose.
                 f->root->SetPositionAndRotation({3, 0, 4}, Quaternion::Euler(0, 33, 0));
             }
         }},
        {"roots move again before a take",
         [&] {
             walker.root->SetPosition({3.5f, 0, 4});
         }},
        {"a bone turns after its root moved",
         [&] {
             walker.root->SetPosition({4, 0, 4});
             // Falls in the same take as the root's move, so the bones below must combine both
             // changes.
             walker.spine2->SetLocalRotation(Quaternion::Euler(12, 0, 0));
         }},
        {"the carrier moves its rider",
         [&] {
             carrier.root->SetPosition({-7, 1, 2});
         }},
        {"the carrier's bone turns", [&] { carrier.spine2->SetLocalRotation(Quaternion::Euler(0, 0, 40)); }},
        {"the rider changes carrier, keeping its pose", [&] { rider.root->SetParent(walker.spine2, true); }},
        {"the old carrier moves",
         [&] {
             // The rider has left by now: its values must stay put while the old carrier's own
             // parts follow.
             carrier.root->SetPosition({9, 9, 9});
         }},
        {"the new carrier grows",
         [&] {
             // Scale reaches the rider's positions as well as its world scale.
             walker.root->SetLocalScale({1.5f, 1.5f, 1.5f});
         }},
        {"the rider steps off", [&] { rider.root->SetParent(nullptr, false); }},
        {"a figure loses its arms and is small",
         [&] {
             // Loops over the figure's own list, not over a transform's children, so reparenting
             // does not disturb the iteration.
             for (Transform* t : walker.all) {
                 if (t->gameObject().name == "arm") {
                     // Six arms with their hands leave, so the walker falls from 25 transforms to
                     // 13 while the small figure grows from 9 to 21: both change size class
                     // candidates within one step.
                     t->SetParent(small.root, true);
                 }
             }
             walker.root->SetPosition({0, 0, 0});
             small.root->SetPosition({1, 0, 0});
         }},
    };
    for (const Step& step : steps) {
        for (Figure* f : figures) {
            f->ReadAll();
        }
        step.change();
        // Checks every figure, not just the one that changed, so a change that spills over or
        // fails to reach a carried figure shows too.
        for (Figure* f : figures) {
            EXPECT_TRUE(MatchesFreshWalk(*f)) << step.what;
        }
        // Ends the step with a take, so the next step begins without pending changes.
        Transform::TakeChangedWatched();
    }
}

TEST_F(TransformTest, AWatchedBoneIsQueuedOnceForItsRootsMovesAndItsOwnChangesInATake) {
    Figure walker("walker", 6);
    Figure rider("rider", 5);
    rider.root->SetParent(walker.spine2, false);
    walker.deepest->Watch();
    rider.deepest->Watch();
    rider.root->Watch();
    Transform::TakeChangedWatched();
    // The rider was attached after the walker was complete, so it is the last child of its bone.
    // Walking the tree depth first therefore meets the walker's last hand before the rider.
    const std::vector<Transform*> all{walker.deepest, rider.root, rider.deepest};

    walker.ReadAll();
    walker.root->SetPosition({1, 0, 0});
    walker.root->SetRotation(Quaternion::Euler(0, 90, 0));
    walker.deepest->SetLocalPosition({0.3f, 0, 0});
    walker.spine2->SetLocalRotation(Quaternion::Euler(5, 0, 0));
    walker.root->SetPosition({2, 0, 0});
    // Five changes, some to the root, some to a bone between and one to the watched hand itself,
    // still give one entry each.
    EXPECT_EQ(Transform::TakeChangedWatched(), all) << "in the order of the tree";

    // Nothing read since: the next take still hears the root's move.
    walker.root->SetPosition({3, 0, 0});
    EXPECT_EQ(Transform::TakeChangedWatched(), all);

    // A bone moved on its own, then the root: the rest is queued after it.
    rider.deepest->SetLocalPosition({0, 0, 0.5f});
    walker.root->SetPosition({4, 0, 0});
    EXPECT_EQ(Transform::TakeChangedWatched(),
              (std::vector<Transform*>{rider.deepest, walker.deepest, rider.root}));

    // Watched after the root moved in this take, unwatched after: the next moves follow.
    walker.root->SetPosition({5, 0, 0});
    walker.spine2->Watch();
    walker.root->SetPosition({6, 0, 0});
    walker.deepest->Unwatch();
    // The first move queued the hand, the rider's root and the rider's hand; the second added the
    // newly watched bone at the end; unwatching then removed the first entry.
    EXPECT_EQ(Transform::TakeChangedWatched(),
              (std::vector<Transform*>{rider.root, rider.deepest, walker.spine2}));
    walker.root->SetPosition({7, 0, 0});
    EXPECT_EQ(Transform::TakeChangedWatched(),
              (std::vector<Transform*>{walker.spine2, rider.root, rider.deepest}));

    // Carried off: the old carrier's moves no longer reach the rider, the new one's do.
    Figure other("other", 6);
    rider.root->SetParent(other.root);
    // Discards what the change of carrier queued, so the next takes show only the moves.
    Transform::TakeChangedWatched();
    walker.root->SetPosition({8, 0, 0});
    EXPECT_EQ(Transform::TakeChangedWatched(), std::vector<Transform*>{walker.spine2});
    other.root->SetPosition({1, 1, 1});
    EXPECT_EQ(Transform::TakeChangedWatched(), (std::vector<Transform*>{rider.root, rider.deepest}));

    // A watched part destroyed with its object: the next moves queue only what is left.
    Transform& item = GameObject::Create("item", other.deepest).transform();
    item.Watch();
    other.root->SetPosition({2, 1, 1});
    // Destroyed while its change is still waiting to be taken. The entry must go with it, or the
    // take would hand out a pointer to a dead transform.
    Destroy(item.gameObject());
    runtime.Step(1);
    EXPECT_EQ(Transform::TakeChangedWatched(), (std::vector<Transform*>{rider.root, rider.deepest}));
    other.root->SetPosition({3, 1, 1});
    EXPECT_EQ(Transform::TakeChangedWatched(), (std::vector<Transform*>{rider.root, rider.deepest}));
    // Unwatches the three transforms still watched, so none is left behind by this test.
    walker.spine2->Unwatch();
    rider.root->Unwatch();
    rider.deepest->Unwatch();
}
