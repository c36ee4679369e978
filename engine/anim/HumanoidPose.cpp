#include "engine/anim/HumanoidPose.h"

#include <array>
#include <cmath>
#include <cstring>

#include "engine/anim/ChainSpace.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/PoseMemo.h"
#include "engine/anim/ReachMemo.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

using Bone = HumanoidSkeleton::Bone;

// A pose worked out before it is set: the Euler angles of every turned bone (the others keep the rest
// rotation) and the hips' local position. Each bone is then set once, so a bone that holds still
// between frames is not marked as changed (setting the rest pose first and the pose over it marked
// every bone of every body every frame).
struct Pose {
    std::array<Vector3, HumanoidSkeleton::kBoneCount> degrees{};
    std::array<bool, HumanoidSkeleton::kBoneCount> turned{};
    Vector3 hips = HumanoidSkeleton::RestPosition(Bone::Hips);
};

// Angles in degrees about the bone's local axes. In the rest pose limbs hang along -y, so a negative
// x angle swings a limb forward and a positive one swings it back; z spreads arms sideways.
void Rot(Pose& s, Bone b, float x, float y = 0.0f, float z = 0.0f) {
    s.degrees[static_cast<size_t>(b)] = {x, y, z};
    s.turned[static_cast<size_t>(b)] = true;
}

void HipsOffset(Pose& s, const Vector3& offset) {
    s.hips = HumanoidSkeleton::RestPosition(Bone::Hips) + offset;
}

float Wave(float phase) {
    return std::sin(phase * 2.0f * Mathf::PI);
}
float Bump(float phase) {
    return std::sin(Mathf::Clamp01(phase) * Mathf::PI);
}

void Locomotion(Pose& s, float t, float speed) {
    const float moving = Mathf::Clamp01(speed / 0.3f);
    const float run = Mathf::Clamp01((speed - 0.3f) / 0.7f);
    const float swing = moving * (25.0f + 20.0f * run);
    const float w = Wave(t);
    Rot(s, Bone::LeftUpperLeg, -swing * w);
    Rot(s, Bone::RightUpperLeg, swing * w);
    // The knee bends while its leg swings forward (first half of its cycle).
    Rot(s, Bone::LeftLowerLeg, moving * (10.0f + (30.0f + 40.0f * run) * Mathf::Max(0.0f, w)));
    Rot(s, Bone::RightLowerLeg, moving * (10.0f + (30.0f + 40.0f * run) * Mathf::Max(0.0f, -w)));
    Rot(s, Bone::LeftUpperArm, swing * 0.8f * w, 0.0f, -6.0f);
    Rot(s, Bone::RightUpperArm, -swing * 0.8f * w, 0.0f, 6.0f);
    Rot(s, Bone::LeftLowerArm, -15.0f - 45.0f * run);
    Rot(s, Bone::RightLowerArm, -15.0f - 45.0f * run);
    Rot(s, Bone::Spine, 12.0f * run);
    // Idle breathing, and a bob of two beats per cycle while moving.
    const float bob = moving > 0.0f ? -0.03f * moving * std::fabs(w) : 0.01f * Wave(t);
    HipsOffset(s, {0.0f, bob, 0.0f});
}

// A sprint is a full run with a deeper stride and lean, whatever speed the animator reports.
void Sprint(Pose& s, float t, float speed) {
    Locomotion(s, t, Mathf::Max(speed, 1.0f));
    Rot(s, Bone::Spine, 22.0f);
    Rot(s, Bone::Head, -12.0f);
}

// The legs walk or run as in locomotion; the arms hold the weapon up.
void Aim(Pose& s, float t, float speed) {
    Locomotion(s, t, speed);
    Rot(s, Bone::RightUpperArm, -85.0f, 0.0f, 0.0f);
    Rot(s, Bone::RightLowerArm, -5.0f);
    Rot(s, Bone::LeftUpperArm, -70.0f, 0.0f, 25.0f);
    Rot(s, Bone::LeftLowerArm, -40.0f);
    Rot(s, Bone::Head, 5.0f);
}

// Ready to throw: the right arm cocked back beside the head, the left arm pointing the way.
void AimThrow(Pose& s, float t, float speed) {
    Locomotion(s, t, speed);
    Rot(s, Bone::RightUpperArm, 30.0f, 0.0f, 100.0f);
    Rot(s, Bone::RightLowerArm, 0.0f, 0.0f, 100.0f);
    Rot(s, Bone::LeftUpperArm, -80.0f, 0.0f, -10.0f);
    Rot(s, Bone::LeftLowerArm, -10.0f);
    Rot(s, Bone::Chest, 0.0f, 20.0f);
}

void Punch(Pose& s, float t, float) {
    const float jab = Bump(t * 1.4f);
    Rot(s, Bone::RightUpperArm, -20.0f - 65.0f * jab);
    Rot(s, Bone::RightLowerArm, -90.0f * (1.0f - jab));
    Rot(s, Bone::LeftUpperArm, -30.0f);
    Rot(s, Bone::LeftLowerArm, -100.0f);
    Rot(s, Bone::Chest, 0.0f, -25.0f * jab);
}

void Bat(Pose& s, float t, float) {
    const float sweep = Mathf::Lerp(60.0f, -70.0f, Mathf::SmoothStep(0.0f, 1.0f, t * 1.5f));
    Rot(s, Bone::Chest, 0.0f, sweep * 0.5f);
    Rot(s, Bone::RightUpperArm, -80.0f, sweep, 0.0f);
    Rot(s, Bone::LeftUpperArm, -80.0f, sweep, 0.0f);
    Rot(s, Bone::RightLowerArm, -20.0f);
    Rot(s, Bone::LeftLowerArm, -20.0f);
}

void Crouch(Pose& s, float t, float speed) {
    Locomotion(s, t, speed * 0.5f);
    Rot(s, Bone::LeftUpperLeg, -75.0f);
    Rot(s, Bone::RightUpperLeg, -75.0f);
    Rot(s, Bone::LeftLowerLeg, 115.0f);
    Rot(s, Bone::RightLowerLeg, 115.0f);
    Rot(s, Bone::Spine, 25.0f);
    HipsOffset(s, {0.0f, -0.38f, 0.0f});
}

void Jump(Pose& s, float t, float) {
    const float tuck = Bump(t);
    Rot(s, Bone::LeftUpperLeg, -40.0f * tuck);
    Rot(s, Bone::RightUpperLeg, -20.0f * tuck);
    Rot(s, Bone::LeftLowerLeg, 70.0f * tuck);
    Rot(s, Bone::RightLowerLeg, 50.0f * tuck);
    Rot(s, Bone::LeftUpperArm, -30.0f * tuck, 0.0f, -60.0f * tuck);
    Rot(s, Bone::RightUpperArm, -30.0f * tuck, 0.0f, 60.0f * tuck);
}

void Damage(Pose& s, float t, float) {
    const float hit = Bump(t);
    Rot(s, Bone::Spine, -20.0f * hit);
    Rot(s, Bone::Head, -25.0f * hit);
    Rot(s, Bone::LeftUpperArm, 20.0f * hit, 0.0f, -30.0f * hit);
    Rot(s, Bone::RightUpperArm, 20.0f * hit, 0.0f, 30.0f * hit);
}

void Lie(Pose& s, float t, float) {
    Rot(s, Bone::Hips, -90.0f);
    HipsOffset(s, {0.0f, -0.86f, 0.0f});
    Rot(s, Bone::Chest, 2.0f * Wave(t * 0.5f));
    Rot(s, Bone::LeftUpperArm, 0.0f, 0.0f, -15.0f);
    Rot(s, Bone::RightUpperArm, 0.0f, 0.0f, 15.0f);
}

void Sit(Pose& s, float t, float) {
    Rot(s, Bone::LeftUpperLeg, -90.0f);
    Rot(s, Bone::RightUpperLeg, -90.0f);
    Rot(s, Bone::LeftLowerLeg, 90.0f);
    Rot(s, Bone::RightLowerLeg, 90.0f);
    Rot(s, Bone::LeftUpperArm, -30.0f);
    Rot(s, Bone::RightUpperArm, -30.0f);
    Rot(s, Bone::Head, 3.0f * Wave(t));
    HipsOffset(s, {0.0f, -0.5f, 0.0f});
}

void Throw(Pose& s, float t, float) {
    const float arc = Mathf::Lerp(40.0f, -160.0f, Mathf::SmoothStep(0.0f, 1.0f, t * 1.3f));
    Rot(s, Bone::RightUpperArm, arc);
    Rot(s, Bone::RightLowerArm, -30.0f);
    Rot(s, Bone::Chest, 0.0f, -20.0f * Bump(t));
}

void Bend(Pose& s, float t, float) {
    const float bend = Bump(t);
    Rot(s, Bone::Spine, 40.0f * bend);
    Rot(s, Bone::Chest, 25.0f * bend);
    Rot(s, Bone::RightUpperArm, -50.0f * bend);
    Rot(s, Bone::LeftLowerLeg, 40.0f * bend);
    Rot(s, Bone::RightLowerLeg, 40.0f * bend);
    Rot(s, Bone::LeftUpperLeg, -30.0f * bend);
    Rot(s, Bone::RightUpperLeg, -30.0f * bend);
    HipsOffset(s, {0.0f, -0.12f * bend, 0.0f});
}

void HandToMouth(Pose& s, float t, float) {
    const float lift = Bump(t);
    Rot(s, Bone::RightUpperArm, -35.0f * lift, 0.0f, 10.0f * lift);
    Rot(s, Bone::RightLowerArm, -130.0f * lift);
    Rot(s, Bone::Head, -15.0f * lift);
}

void Cheer(Pose& s, float t, float) {
    const float wave = 10.0f * Wave(t * 2.0f);
    Rot(s, Bone::LeftUpperArm, 0.0f, 0.0f, -150.0f + wave);
    Rot(s, Bone::RightUpperArm, 0.0f, 0.0f, 150.0f - wave);
    Rot(s, Bone::Head, -10.0f);
}

using PoseFn = void (*)(Pose&, float, float);
struct PoseFamily {
    std::string_view prefix;
    PoseFn pose;
};

// First match wins; the empty prefix at the end catches locomotion, idle and unknown states.
constexpr std::array<PoseFamily, 22> kFamilies{{
    {"Drink", HandToMouth}, {"Pose", Cheer},          {"Posing", Cheer}, {"Recover", Cheer},
    {"Sprint", Sprint},     {"AimGrenade", AimThrow}, {"Aim", Aim},      {"UnAim", Locomotion},
    {"Punch", Punch},       {"Kick", Punch},          {"Bat", Bat},      {"Crouch", Crouch},
    {"Jump", Jump},         {"Damage", Damage},       {"Lie", Lie},      {"Down", Lie},
    {"Sit", Sit},           {"Throw", Throw},         {"PickUp", Bend},  {"PutDown", Bend},
    {"Eat", HandToMouth},   {"", Locomotion},
}};

int FamilyOf(std::string_view stateName) {
    for (size_t i = 0; i < kFamilies.size(); ++i) {
        if (stateName.starts_with(kFamilies[i].prefix)) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(kFamilies.size() - 1);
}

// The family of the state, kept in the memo while the body stays in that state.
PoseFn PoseFnOf(std::string_view stateName, PoseMemo* memo) {
    int family = memo ? memo->Family(stateName) : PoseMemo::kNoFamily;
    if (family == PoseMemo::kNoFamily) {
        family = FamilyOf(stateName);
        if (memo) {
            memo->KeepFamily(stateName, family);
        }
    }
    return kFamilies[static_cast<size_t>(family)].pose;
}

// The local rotation SetLocalRotation would store for the bone's angles (identity for a bone at rest).
Quaternion LocalRotation(const Pose& pose, Bone b, PoseMemo* memo) {
    const size_t i = static_cast<size_t>(b);
    if (!pose.turned[i]) {
        return Quaternion::identity;
    }
    if (memo) {
        return memo->Rotation(b, pose.degrees[i]);
    }
    const Vector3& d = pose.degrees[i];
    return Quaternion::Euler(d.x, d.y, d.z).normalized();
}

// Bit for bit, as a block of memory. Values that differ only so (+0 and -0) are handed to the transform,
// which compares them as it always does.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

const std::array<Vector3, HumanoidSkeleton::kBoneCount>& RestPositions() {
    static const auto rest = [] {
        std::array<Vector3, HumanoidSkeleton::kBoneCount> p;
        for (size_t i = 0; i < p.size(); ++i) {
            p[i] = HumanoidSkeleton::RestPosition(static_cast<Bone>(i));
        }
        return p;
    }();
    return rest;
}

// Sets each bone's local position and rotation. A bone that already holds them (most bones of most
// bodies from one frame to the next) is only compared, here, without a call into the transform.
void SetPose(const HumanoidSkeleton::Resolved& bones, const Pose& pose, PoseMemo* memo) {
    const auto& rest = RestPositions();
    for (size_t i = 0; i < bones.size(); ++i) {
        Transform* t = bones[i];
        if (!t) {
            continue;
        }
        const Vector3& position = i == static_cast<size_t>(Bone::Hips) ? pose.hips : rest[i];
        if (!SameBits(t->localPosition(), position)) {
            t->SetLocalPosition(position);
        }
        const Quaternion rotation = LocalRotation(pose, static_cast<Bone>(i), memo);
        if (!SameBits(t->localRotation(), rotation)) {
            t->RestoreLocalRotation(rotation);
        }
    }
}

// The two-bone solve (see SolveTwoBone) with every position and rotation it reads and sets in `space`.
void SolveTwoBoneIn(const ChainSpace& space, Transform& upper, Transform& lower, Transform& end,
                    const Vector3& target, const Vector3& bendHint, float weight) {
    const float w = Mathf::Clamp01(weight);
    if (w <= 0.0f) {
        return;
    }
    const Vector3 a = space.Position(upper);
    const Vector3 b = space.Position(lower);
    const Vector3 c = space.Position(end);
    const float l1 = (b - a).magnitude();
    const float l2 = (c - b).magnitude();
    if (l1 < 1e-5f || l2 < 1e-5f) {
        return;
    }
    const Vector3 goal = Vector3::Lerp(c, target, w);
    const float reach = Mathf::Clamp((goal - a).magnitude(), Mathf::Abs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);

    // Elbow: set the inner angle between the bones from the law of cosines, bending in the plane of
    // the chain (or toward the hint when the chain is straight).
    const Vector3 toUpper = (a - b) / l1;
    const Vector3 toEnd = c - b;
    Vector3 side = Vector3::ProjectOnPlane(toEnd, toUpper);
    if (side.sqrMagnitude() < 1e-6f * l2 * l2) {
        side = Vector3::ProjectOnPlane(bendHint, toUpper);
    }
    if (side.sqrMagnitude() < 1e-10f) {
        return;
    }
    side = side.normalized();
    const float inner =
        std::acos(Mathf::Clamp((l1 * l1 + l2 * l2 - reach * reach) / (2.0f * l1 * l2), -1.0f, 1.0f));
    const Vector3 wanted = (toUpper * std::cos(inner) + side * std::sin(inner)) * l2;
    space.Turn(lower, Quaternion::FromToRotation(toEnd, wanted));

    // Shoulder: swing the whole chain so the end points at the goal.
    space.Turn(upper, Quaternion::FromToRotation(space.Position(end) - a, goal - a));
}

void Turn(Transform& bone, const Quaternion& worldDelta) {
    bone.SetRotation(worldDelta * bone.rotation());
}

// Turns `bone` so that `pointer` (a world direction that moves with it) heads for `to`, by `weight`.
void TurnToward(Transform& bone, const Vector3& pointer, const Vector3& to, float weight) {
    if (pointer.sqrMagnitude() < 1e-8f || to.sqrMagnitude() < 1e-8f) {
        return;
    }
    Turn(bone, Quaternion::Slerp(Quaternion::identity, Quaternion::FromToRotation(pointer, to), weight));
}

int Depth(const Transform* t) {
    int depth = 0;
    for (; t; t = t->parent()) {
        ++depth;
    }
    return depth;
}

// The nearest transform that is `a` or above it and `b` or above it; null when they share none.
const Transform* NearestCommonAncestor(const Transform* a, const Transform* b) {
    int depthA = Depth(a);
    int depthB = Depth(b);
    for (; depthA > depthB; --depthA) {
        a = a->parent();
    }
    for (; depthB > depthA; --depthB) {
        b = b->parent();
    }
    while (a != b) {
        a = a->parent();
        b = b->parent();
    }
    return a;
}

// A hand whose target hangs in the same thing as the body (a driver's hands on the wheel of its car)
// reaches in the frame of the nearest transform above its chest and its target, so that the reach
// reads nothing of where that thing is in the world; otherwise it reaches in the world.
ChainSpace ReachSpace(const FullBodyIK& ik, const IKPart& part, const Transform& upper,
                      const Transform& lower, const Transform& hand) {
    const Transform* target = part.target.get();
    const Transform* chest = ik.chest.get();
    if (!target || hand.parent() != &lower || lower.parent() != &upper ||
        (chest && !upper.IsChildOf(*chest))) {
        return ChainSpace{};
    }
    return ChainSpace{NearestCommonAncestor((chest ? chest : &upper)->parent(), target)};
}

void SolveReach(const ChainSpace& space, const FullBodyIK& ik, const IKPart& part, Transform& upper,
                Transform& lower, Transform& hand) {
    const Vector3 hint = ik.chest ? space.Forward(*ik.chest) : Vector3::forward;
    const Vector3 target = part.target ? space.Position(*part.target) : part.position;
    SolveTwoBoneIn(space, upper, lower, hand, target, hint, Mathf::Clamp01(part.positionWeight));
    if (part.target && part.rotationWeight > 0.0f) {
        space.SetRotation(
            hand, Quaternion::Slerp(space.Rotation(hand), space.Rotation(*part.target), part.rotationWeight));
    }
}

void ReachHand(const FullBodyIK& ik, const IKPart& part, const Ref<Transform>& upper,
               const Ref<Transform>& lower, const Ref<Transform>& hand, ReachMemo* memo) {
    if (!part.active() || !upper || !lower || !hand) {
        return;
    }
    const ChainSpace space = ReachSpace(ik, part, *upper, *lower, *hand);
    if (memo && memo->Recall(space.frame(), part, *upper, *lower, *hand, ik.chest.get())) {
        memo->Replay(*upper, *lower, *hand);
        return;
    }
    SolveReach(space, ik, part, *upper, *lower, *hand);
    if (memo) {
        memo->Keep(*upper, *lower, *hand);
    }
}

}  // namespace

void PoseSkeleton(const HumanoidSkeleton& skeleton, std::string_view stateName, float normalizedTime,
                  float speed, PoseMemo* memo) {
    HumanoidSkeleton::Resolved bones;
    skeleton.Resolve(bones);
    PoseSkeleton(bones, stateName, normalizedTime, speed, memo);
}

void PoseSkeleton(const HumanoidSkeleton::Resolved& bones, std::string_view stateName, float normalizedTime,
                  float speed, PoseMemo* memo) {
    const float t = Mathf::IsFinite(normalizedTime) ? Mathf::Repeat(normalizedTime, 1.0f) : 0.0f;
    const float v = Mathf::IsFinite(speed) ? Mathf::Max(speed, 0.0f) : 0.0f;
    Pose pose;
    PoseFnOf(stateName, memo)(pose, t, v);
    SetPose(bones, pose, memo);
}

namespace {

// Aiming: the chest turns toward the target by at most kAimChestTurn degrees (so the body stays upright
// and the head in view), the right arm reaches out at shoulder height along the line from the shoulder
// to the target (by the rig's aimReach), the hand turns the weapon (aimTransform) onto the target and
// the left hand takes the weapon's fore-grip (aimSupport) when it has one.
constexpr float kAimChestTurn = 30.0f;

void AimArm(const FullBodyIK& ik) {
    const float w = Mathf::Clamp01(ik.aim.positionWeight);
    const Vector3 target = ik.aim.TargetPosition();
    const Vector3 toTarget = target - ik.chest->position();
    const Quaternion full = Quaternion::FromToRotation(ik.chest->forward(), toTarget);
    const float angle = Quaternion::Angle(Quaternion::identity, full);
    const float share = angle > kAimChestTurn ? kAimChestTurn / angle : 1.0f;
    Turn(*ik.chest, Quaternion::Slerp(Quaternion::identity, full, share * w));
    if (!ik.rightUpperArm || !ik.rightLowerArm || !ik.rightHandBone) {
        return;
    }
    Transform& upper = *ik.rightUpperArm;
    const float arm = (ik.rightLowerArm->position() - upper.position()).magnitude() +
                      (ik.rightHandBone->position() - ik.rightLowerArm->position()).magnitude();
    const Vector3 along = target - upper.position();
    if (along.sqrMagnitude() < 1e-6f) {
        return;
    }
    const Vector3 reach = upper.position() + along.normalized() * (arm * Mathf::Clamp01(ik.aimReach));
    SolveTwoBone(upper, *ik.rightLowerArm, *ik.rightHandBone, reach, Vector3::down, w);
    if (ik.aimTransform) {
        // Turning the hand moves the barrel too, so a near target takes a second, smaller turn.
        for (int pass = 0; pass < 2; ++pass) {
            TurnToward(*ik.rightHandBone, ik.aimTransform->forward(), target - ik.aimTransform->position(),
                       w);
        }
    }
    if (ik.aimSupport && ik.leftUpperArm && ik.leftLowerArm && ik.leftHandBone) {
        SolveTwoBone(*ik.leftUpperArm, *ik.leftLowerArm, *ik.leftHandBone, ik.aimSupport->position(),
                     Vector3::down, w);
    }
}

}  // namespace

void ApplyIK(const FullBodyIK& ik, ReachMemo* leftHandMemo, ReachMemo* rightHandMemo) {
    if (ik.aim.active() && ik.chest) {
        AimArm(ik);
    }
    if (ik.lookAt.active() && ik.head) {
        const Vector3 to = ik.lookAt.TargetPosition() - ik.head->position();
        TurnToward(*ik.head, ik.head->forward(), to, Mathf::Clamp01(ik.lookAt.positionWeight));
    }
    ReachHand(ik, ik.leftHand, ik.leftUpperArm, ik.leftLowerArm, ik.leftHandBone, leftHandMemo);
    ReachHand(ik, ik.rightHand, ik.rightUpperArm, ik.rightLowerArm, ik.rightHandBone, rightHandMemo);
}

void SolveTwoBone(Transform& upper, Transform& lower, Transform& end, const Vector3& target,
                  const Vector3& bendHint, float weight) {
    SolveTwoBoneIn(ChainSpace{}, upper, lower, end, target, bendHint, weight);
}

}  // namespace engine
