#pragma once
// Procedural poses for the humanoid skeleton, so that headless dumps and the renderer both see heads
// and hands move: PoseSkeleton sets the bones from an animator state (a walk cycle blended by speed,
// aiming, punching, crouching, lying, ...), then ApplyIK bends the spine, head and arms toward the IK
// targets by their weights. The runtime's BodyPoser calls them for every body once per frame, after
// the animators have advanced and before LateUpdate.

#include <string_view>

#include "engine/anim/HumanoidSkeleton.h"

namespace engine {

class FullBodyIK;
class PoseMemo;
class ReachMemo;

/// Resets every bone to its rest placement, then applies the pose family of `stateName` (matched by
/// prefix: "AimGrenade" (ready to throw), "Aim", "Punch", "Bat", "Crouch", "Jump", "Damage", "Lie", "Sit",
/// "Throw", "PickUp", "PutDown", "Eat", "Drink", "Pose"/"Posing"/"Recover"; anything else is locomotion) at
/// `normalizedTime` (0..1 of the cycle). `speed` is the locomotion parameter: 0 stands, about 0.3 walks, 1
/// runs. A bone whose angles are those its memo (kept between frames by whoever poses the body) holds
/// takes the memo's rotation (PoseMemo).
void PoseSkeleton(const HumanoidSkeleton& skeleton, std::string_view stateName, float normalizedTime,
                  float speed, PoseMemo* memo = nullptr);
/// The same for bones read just before (HumanoidSkeleton::Resolve; null ones are skipped).
void PoseSkeleton(const HumanoidSkeleton::Resolved& bones, std::string_view stateName, float normalizedTime,
                  float speed, PoseMemo* memo = nullptr);

/// Applies the IK parts of `ik` to its bones (missing bones are skipped): aim turns the chest so the
/// aim transform points at the aim target, look-at turns the head, the hand parts reach with a
/// two-bone solve of upper arm, lower arm and hand. Weights 0 leave the pose as it is. A hand whose
/// memo (kept between frames by whoever poses the body) holds the very inputs of its reach gets the
/// memo's rotations instead of a solve (ReachMemo).
void ApplyIK(const FullBodyIK& ik, ReachMemo* leftHandMemo = nullptr, ReachMemo* rightHandMemo = nullptr);

/// Bends `upper`-`lower`-`end` so that `end` reaches toward `target` by `weight` (0..1). The elbow
/// (or knee) bends toward `bendHint` (a world direction) when the chain is straight.
void SolveTwoBone(Transform& upper, Transform& lower, Transform& end, const Vector3& target,
                  const Vector3& bendHint, float weight);

}  // namespace engine
