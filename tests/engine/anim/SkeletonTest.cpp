// Humanoid skeleton proportions, procedural poses and the IK parts acting on the bones.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/FullBodyIK.h"
#include "engine/anim/HumanoidPose.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/anim/PoseMemo.h"
#include "engine/anim/ReachMemo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;
using Bone = HumanoidSkeleton::Bone;

namespace {

// Checks where bones end up when a humanoid skeleton is posed by state name, phase and speed, and
// when IK then bends that pose towards targets. Each test gets a fresh figure at the origin, so a
// bone's world height is its height above the ground and +z is ahead. Posing comes first and IK
// second, because IK works on the pose it finds. Two tests hand in a memo that keeps work from
// earlier frames and require exactly the result obtained without one. Positions are read from the
// bones after each call, so a value needed later is copied before the next pose.
struct SkeletonTest : ::testing::Test {
    Runtime runtime;
    GameObject& figure = GameObject::Create("Figure");
    HumanoidSkeleton skeleton = HumanoidSkeleton::Build(figure.transform());

    Vector3 At(Bone b) const { return skeleton[b]->position(); }
};

// Exact comparison, component by component: a memo has to reproduce the fresh result, not come
// close to it.
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
bool SameBits(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

TEST_F(SkeletonTest, RestPoseHasTheProportionsOfAStandingAdultAndCanBeFoundAgain) {
    ASSERT_TRUE(skeleton.complete());
    EXPECT_NEAR(At(Bone::Head).y, 1.65f, 0.1f);
    EXPECT_NEAR(At(Bone::LeftFoot).y, 0.06f, 0.06f);
    EXPECT_NEAR(At(Bone::RightHand).y, 0.9f, 0.1f);
    EXPECT_GT(At(Bone::RightHand).x, 0.1f) << "+x is the figure's right";
    EXPECT_LT(At(Bone::LeftHand).x, -0.1f);

    figure.transform().SetPosition({10.0f, 0.0f, 5.0f});
    const HumanoidSkeleton found = HumanoidSkeleton::Find(figure.transform());
    for (int i = 0; i < HumanoidSkeleton::kBoneCount; ++i) {
        // Compares the bones themselves, not their places: Find has to return the very transforms
        // that Build made, even after the figure has moved.
        EXPECT_EQ(found.bones[i].get(), skeleton.bones[i].get()) << i;
    }
    EXPECT_NEAR(At(Bone::Head).x, 10.0f, 1e-4f);
}

TEST_F(SkeletonTest, PosesMoveHandsAndFeetAsTheStateSays) {
    // Phases 0.25 and 0.75 are half a cycle apart, so the limbs are compared at opposite ends of
    // their swing. A gap between the two shows a stride without fixing its exact length.
    PoseSkeleton(skeleton, "Locomotion", 0.25f, 1.0f);
    const Vector3 leftFootA = At(Bone::LeftFoot), rightHandA = At(Bone::RightHand);
    PoseSkeleton(skeleton, "Locomotion", 0.75f, 1.0f);
    EXPECT_GT(leftFootA.z - At(Bone::LeftFoot).z, 0.3f) << "the left foot swings forward then back";
    EXPECT_GT(rightHandA.z - At(Bone::RightHand).z, 0.2f) << "the right arm swings with the left leg";

    PoseSkeleton(skeleton, "Locomotion", 0.25f, 0.0f);
    EXPECT_NEAR(At(Bone::LeftFoot).z, 0.0f, 1e-4f) << "standing still keeps the feet together";

    // A sprint strides whatever speed the animator reports (a sprint from a standstill).
    PoseSkeleton(skeleton, "Sprint", 0.25f, 0.0f);
    const Vector3 sprintFoot = At(Bone::LeftFoot), sprintHead = At(Bone::Head);
    PoseSkeleton(skeleton, "Sprint", 0.75f, 0.0f);
    EXPECT_GT(sprintFoot.z - At(Bone::LeftFoot).z, 0.3f) << "the sprint pose glides on still legs";
    EXPECT_GT(sprintHead.z, 0.1f) << "a sprint leans forward";

    PoseSkeleton(skeleton, "AimPistol", 0.0f, 0.0f);
    EXPECT_GT(At(Bone::RightHand).z, 0.4f) << "aiming raises the right hand forward";
    // The hand is level with the shoulder, within 15 cm, so the arm points ahead and not up or
    // down.
    EXPECT_NEAR(At(Bone::RightHand).y, At(Bone::RightUpperArm).y, 0.15f);
    // Walking while aiming (or holding a grenade ready) strides, with the arms kept up.
    for (const char* aim : {"AimPistol", "AimShotgun", "AimRPG", "AimGrenade"}) {
        SCOPED_TRACE(aim);
        // At speed 0.3 the legs have to stride while the aiming hand moves less than 5 cm between
        // the two halves of the cycle.
        PoseSkeleton(skeleton, aim, 0.25f, 0.3f);
        const Vector3 foot = At(Bone::LeftFoot), hand = At(Bone::RightHand);
        PoseSkeleton(skeleton, aim, 0.75f, 0.3f);
        EXPECT_GT(foot.z - At(Bone::LeftFoot).z, 0.2f) << "walks aimed on still legs";
        EXPECT_LT(Vector3::Distance(hand, At(Bone::RightHand)), 0.05f) << "the arm swings while aiming";
    }
    PoseSkeleton(skeleton, "AimGrenade", 0.0f, 0.0f);
    EXPECT_GT(At(Bone::RightHand).y, At(Bone::RightUpperArm).y) << "the grenade is held up, ready";

    PoseSkeleton(skeleton, "Crouch", 0.0f, 0.0f);
    // Standing, the head is at about 1.65 m, so this asks for a drop of at least a quarter of a
    // metre.
    EXPECT_LT(At(Bone::Head).y, 1.4f);
    PoseSkeleton(skeleton, "Lie", 0.0f, 0.0f);
    EXPECT_LT(At(Bone::Head).y, 0.4f);
    // The posing figures' and mission requestors' state: both arms raised above the head.
    PoseSkeleton(skeleton, "Posing0", 0.0f, 0.0f);
    EXPECT_GT(At(Bone::LeftHand).y, At(Bone::Head).y);
    EXPECT_GT(At(Bone::RightHand).y, At(Bone::Head).y);
    PoseSkeleton(skeleton, "Idle", 0.0f, 0.0f);
    // Comes right after the raised arms, the lying body and the crouch; anything carried over from
    // them would show in the height of the head.
    EXPECT_NEAR(At(Bone::Head).y, 1.65f, 0.1f) << "each pose starts from the rest pose";
}

// A body posed with its memo gets, to the bit, the pose of one posed afresh, whatever changed (the
// phase, the speed, the state at the same phase, a bone turned by something else), and a bone is
// marked changed exactly when its values change: a pose that holds still marks nothing.
TEST_F(SkeletonTest, AKeptPoseIsTheFreshPoseAndMarksOnlyTheBonesThatMove) {
    GameObject& reference = GameObject::Create("Reference");
    const HumanoidSkeleton fresh = HumanoidSkeleton::Build(reference.transform());
    // Only watched bones are reported as changed. The reference skeleton is not watched, so posing
    // it adds nothing to the list.
    for (const Ref<Transform>& bone : skeleton.bones) {
        bone->Watch();
    }
    PoseMemo memo;
    struct Step {
        const char* what;
        const char* state;
        float phase;
        float speed;
        std::function<void()> before;  // what else happens to the body first
    };
    // The rows run in order on one memo, so each tests the step from the row before it. Some
    // change the state, speed or phase alone, to catch a memo that looks at too few of them.
    const Step steps[] = {
        {"sits down", "SitChair", 0.25f, 0.0f, [] {}},
        {"sits still", "SitChair", 0.25f, 0.0f, [] {}},
        {"sits on, nodding", "SitChair", 0.5f, 0.0f, [] {}},
        {"stands up", "Idle", 0.5f, 0.0f, [] {}},
        {"cheers", "Pose00", 0.1f, 0.0f, [] {}},
        {"waves its arms about their other axes", "Pose00", 0.2f, 0.0f, [] {}},
        {"walks off at the same phase", "Locomotion", 0.5f, 0.3f, [] {}},
        {"walks on", "Locomotion", 0.6f, 0.3f, [] {}},
        {"runs at the same phase", "Locomotion", 0.6f, 1.0f, [] {}},
        {"falls down at the same phase", "Lie", 0.6f, 1.0f, [] {}},
        {"lies still", "Lie", 0.6f, 1.0f, [] {}},
        {"lies still, the chest turned by another hand", "Lie", 0.6f, 1.0f,
         [&] { skeleton[Bone::Chest]->SetLocalRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f)); }},
        {"lies still, the hips moved by another hand", "Lie", 0.6f, 1.0f,
         [&] {
             // The hips are the bone moved here, so the pose has to restore a position and not
             // just rotations.
             skeleton[Bone::Hips]->SetLocalPosition({0.0f, 1.0f, 0.0f});
         }},
    };
    for (const Step& step : steps) {
        step.before();
        // Empties the list after the outside change, so the marks read later come from the pose
        // alone.
        Transform::TakeChangedWatched();
        std::array<Quaternion, HumanoidSkeleton::kBoneCount> before;
        for (int i = 0; i < HumanoidSkeleton::kBoneCount; ++i) {
            // Taken after the outside change as well: a chest turned by another hand counts as
            // turned again when the pose puts it back.
            before[i] = skeleton.bones[i]->localRotation();
        }
        PoseSkeleton(skeleton, step.state, step.phase, step.speed, &memo);
        PoseSkeleton(fresh, step.state, step.phase, step.speed);
        const std::vector<Transform*> marked = Transform::TakeChangedWatched();
        for (int i = 0; i < HumanoidSkeleton::kBoneCount; ++i) {
            const Transform& bone = *skeleton.bones[i];
            EXPECT_TRUE(SameBits(bone.localRotation(), fresh.bones[i]->localRotation()))
                << step.what << ", " << i;
            // Without this check, hips left where another hand moved them would pass, as their
            // rotation is right.
            EXPECT_TRUE(SameBits(bone.localPosition(), fresh.bones[i]->localPosition()))
                << step.what << ", " << i;
            const bool turned = !SameBits(bone.localRotation(), before[i]);
            const bool wasMarked = std::find(marked.begin(), marked.end(), &bone) != marked.end();
            // Asked in one direction only, because a bone can be marked without turning, as when
            // the hips are put back in their place.
            if (turned) {
                EXPECT_TRUE(wasMarked) << step.what << ": bone " << i << " turned unmarked";
            }
        }
        // The label decides: "sits still" and "lies still" have to mark nothing. The rows that go
        // on after "still" do not end in it, as there a bone has to be put back and so is marked.
        if (std::string_view(step.what).ends_with("still")) {
            EXPECT_TRUE(marked.empty()) << step.what << ": " << marked.size() << " bones marked";
        }
    }
    for (const Ref<Transform>& bone : skeleton.bones) {
        bone->Unwatch();
    }
}

TEST_F(SkeletonTest, AimingHoldsTheHandAtTheShoulderAlongTheAimWithTheBodyUpright) {
    auto& ik = figure.AddComponent<FullBodyIK>();
    skeleton.ConnectIK(ik);
    // The weapon's aim point in the hand, pointing along the hand's own forward axis.
    GameObject& gun = GameObject::Create("Gun", skeleton[Bone::RightHand]);
    ik.aimTransform = gun.transform();
    PoseSkeleton(skeleton, "Idle", 0.0f, 0.0f);
    // The head's height in the idle pose is the measure of upright for all three targets.
    const float headY = At(Bone::Head).y;
    struct Case {
        Vector3 target;
    };
    // Ahead, ahead and high, and off to the side: the body never folds over the gun.
    for (const Case c :
         {Case{{0.0f, 1.45f, 20.0f}}, Case{{0.0f, 8.0f, 20.0f}}, Case{{15.0f, 1.45f, 10.0f}}}) {
        SCOPED_TRACE(testing::Message() << c.target.x << " " << c.target.y << " " << c.target.z);
        // Posed again for each target, so that the turn towards one does not add to the turn
        // towards the next.
        PoseSkeleton(skeleton, "AimPistol", 0.0f, 0.0f);
        ik.aim.position = c.target;
        ik.aim.SetWeight(1.0f);
        ApplyIK(ik);
        const Vector3 shoulder = At(Bone::RightUpperArm);
        const Vector3 hand = At(Bone::RightHand);
        // The line runs from the shoulder as it stands after the IK, since the aim may turn the
        // upper body and carry the shoulder along.
        const Vector3 along = (c.target - shoulder).normalized();
        // A dot product of 0.98 allows about 11 degrees between the arm and the line; the 0.99
        // asked of the weapon allows about 8.
        EXPECT_GT(Vector3::Dot((hand - shoulder).normalized(), along), 0.98f)
            << "the hand lies on the aim line";
        EXPECT_GT(At(Bone::Head).y, headY - 0.15f) << "bent over until the head is out of view";
        EXPECT_GT(
            Vector3::Dot(gun.transform().forward(), (c.target - gun.transform().position()).normalized()),
            0.99f)
            << "the weapon points at the target";
    }
    ik.aim.SetWeight(0.0f);
}

TEST_F(SkeletonTest, HandPartsReachTheirTargetsByWeightAndLookAtTurnsTheHead) {
    auto& ik = figure.AddComponent<FullBodyIK>();
    skeleton.ConnectIK(ik);
    PoseSkeleton(skeleton, "Idle", 0.0f, 0.0f);
    const Vector3 restHand = At(Bone::RightHand);
    GameObject& goal = GameObject::Create("Goal");
    goal.transform().SetPosition({0.3f, 1.3f, 0.35f});

    struct Case {
        float weight;
        float distanceToGoal;  // expected, metres
    };
    // A weight w should leave the share 1 - w of this distance: all of it at 0, none at 1 and half
    // at 0.5.
    const float full = Vector3::Distance(restHand, goal.transform().position());
    for (const Case c : {Case{0.0f, full}, Case{1.0f, 0.0f}, Case{0.5f, full * 0.5f}}) {
        // The half weight comes after the full one, so without a new pose the hand would start on
        // the goal instead of at rest.
        PoseSkeleton(skeleton, "Idle", 0.0f, 0.0f);
        ik.rightHand.target = &goal.transform();
        ik.rightHand.SetWeight(c.weight);
        ApplyIK(ik);
        EXPECT_NEAR(Vector3::Distance(At(Bone::RightHand), goal.transform().position()), c.distanceToGoal,
                    0.02f)
            << c.weight;
        // The elbow may bend but the forearm may not stretch: its 0.26 m has to hold to a
        // millimetre, even at full reach.
        EXPECT_NEAR(Vector3::Distance(At(Bone::RightHand), At(Bone::RightLowerArm)), 0.26f, 1e-3f)
            << "bones keep their lengths";
    }

    // Lets go of the hand first, so that nothing but the look moves the body.
    ik.rightHand.SetWeight(0.0f);
    // One metre to the right at head height, so a head that looks at it faces almost exactly along
    // +x.
    ik.lookAt.position = At(Bone::Head) + Vector3{1.0f, 0.0f, 0.0f};
    ik.lookAt.SetWeight(1.0f);
    PoseSkeleton(skeleton, "Idle", 0.0f, 0.0f);
    ApplyIK(ik);
    EXPECT_GT(Vector3::Dot(skeleton[Bone::Head]->forward(), Vector3::right), 0.99f);
}

// A driver's hand on the wheel keeps its reach while nothing it reads moves and follows at once when
// the wheel or the driver moves, or it reaches for a point in the world instead; it reaches in the
// frame of the car, so the car may drive on: each frame the arm
// is, to the bit, what a fresh solve gives.
TEST_F(SkeletonTest, ARememberedReachFollowsTheWheelTheCarAndTheDriver) {
    auto& ik = figure.AddComponent<FullBodyIK>();
    skeleton.ConnectIK(ik);
    GameObject& car = GameObject::Create("Car");
    GameObject& wheel = GameObject::Create("Wheel");
    // The driver and the wheel both hang under the car, so moving the car leaves their places
    // relative to each other unchanged.
    figure.transform().SetParent(&car.transform(), false);
    wheel.transform().SetParent(&car.transform(), false);
    wheel.transform().SetLocalPosition({0.25f, 1.0f, 0.4f});
    ik.rightHand.target = &wheel.transform();
    ik.rightHand.SetWeight(1.0f);
    Transform* arm[] = {skeleton[Bone::RightUpperArm], skeleton[Bone::RightLowerArm],
                        skeleton[Bone::RightHand]};
    ReachMemo memo;
    // Goes through a frame in full, pose then IK. Without a memo the reach is solved from scratch,
    // which makes the result to compare with.
    auto poseFrame = [&](ReachMemo* m) {
        PoseSkeleton(skeleton, "Sit", 0.25f, 0.0f);
        ApplyIK(ik, nullptr, m);
    };
    // Fills the memo, so the first row, where nothing moves, already has a reach to replay.
    poseFrame(&memo);

    struct Step {
        const char* what;
        std::function<void()> change;
        float distanceToGoal;  // metres; negative: not checked
        bool replayed;         // the reach in the car is replayed, not solved again
    };
    // A replay is expected only where nothing has changed in the car's frame: when all is still,
    // and when the car itself drives. A new place or turn of the wheel, a shifted driver or
    // another weight needs a new solve. For a point in the world the car is no frame of reference,
    // so a roll of 2 cm is enough to need one.
    const Step steps[] = {
        {"nothing moves", [] {}, 0.0f, true},
        {"the wheel moves in the car",
         [&] {
             wheel.transform().SetLocalPosition({0.3f, 0.95f, 0.35f});
         },
         0.0f, false},
        {"the car drives and turns",
         [&] {
             car.transform().SetPositionAndRotation({5.0f, 0.0f, 2.0f}, Quaternion::Euler(0.0f, 30.0f, 0.0f));
         },
         0.0f, true},
        {"the driver shifts in the seat",
         [&] {
             figure.transform().SetLocalPosition({0.04f, 0.02f, -0.05f});
         },
         0.0f, false},
        {"the wheel turns", [&] { wheel.transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 40.0f)); },
         0.0f, false},
        {"the hand lets go by half", [&] { ik.rightHand.SetWeight(0.5f); }, -1.0f, false},
        {"the hand reaches for a point in the world",
         [&] {
             ik.rightHand.SetWeight(1.0f);
             // Copies the wheel's present place before the target is dropped, so the hand goes on
             // reaching for the same spot, now fixed in the world.
             ik.rightHand.position = wheel.transform().position();
             ik.rightHand.target = nullptr;
         },
         0.0f, false},
        {"the car rolls on a little",
         [&] {
             car.transform().SetPosition({5.02f, 0.0f, 2.0f});
         },
         0.0f, false},
    };
    for (const Step& step : steps) {
        step.change();
        // Recall is asked about the arm as the pose leaves it, before IK has bent it, which is how
        // the arm stands when ApplyIK starts in poseFrame.
        PoseSkeleton(skeleton, "Sit", 0.25f, 0.0f);
        // With a target the reach is remembered relative to the car, the parent shared by driver
        // and wheel; without one it is relative to the world, given as null.
        const Transform* frame = ik.rightHand.target ? &car.transform() : nullptr;
        EXPECT_EQ(memo.Recall(frame, ik.rightHand, *arm[0], *arm[1], *arm[2], ik.chest.get()), step.replayed)
            << step.what;
        // Poses the body anew before the IK, so the question put to the memo above leaves no trace
        // in the arm.
        poseFrame(&memo);
        Quaternion remembered[3];
        for (int i = 0; i < 3; ++i) {
            remembered[i] = arm[i]->localRotation();
        }
        const Vector3 hand = arm[2]->position();
        // The remembered arm has been copied by now, as this overwrites the same bones. The memo
        // is not passed in, so it goes into the next row as the frame before left it.
        poseFrame(nullptr);
        for (int i = 0; i < 3; ++i) {
            const Quaternion fresh = arm[i]->localRotation();
            EXPECT_TRUE(remembered[i].x == fresh.x && remembered[i].y == fresh.y &&
                        remembered[i].z == fresh.z && remembered[i].w == fresh.w)
                << step.what << ", bone " << i;
        }
        // At half weight the hand stops part of the way, so that row gives a negative distance and
        // is held to the fresh solve alone.
        if (step.distanceToGoal >= 0.0f) {
            EXPECT_NEAR(Vector3::Distance(hand, ik.rightHand.TargetPosition()), step.distanceToGoal, 0.02f)
                << step.what;
        }
        // The turn of the hand is checked only against a target followed at full rotation weight;
        // a smaller weight would leave it somewhere between the pose and the wheel.
        if (ik.rightHand.target && ik.rightHand.rotationWeight == 1.0f) {
            EXPECT_LT(Quaternion::Angle(arm[2]->rotation(), wheel.transform().rotation()), 0.5f) << step.what;
        }
    }
}
