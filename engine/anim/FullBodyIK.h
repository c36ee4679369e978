#pragma once
// FullBodyIK: the IK settings of a body — aim, look-at and the two hands, each with a target and
// weights — and the bone references they act on. Data only: the runtime's BodyPoser applies it
// (ApplyIK in HumanoidPose.h) after the animation pose, every frame, drawn or not.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

/// One IK goal. The target transform wins when it is set and alive; otherwise `position` (world).
struct IKPart {
    Ref<Transform> target;
    Vector3 position = Vector3::zero;
    float positionWeight = 0.0f;  ///< 0..1
    float rotationWeight = 0.0f;  ///< 0..1 (hands)
    bool enabled = true;

    /// World position of the goal.
    Vector3 TargetPosition() const { return target ? target->position() : position; }
    /// Whether the part acts at all: enabled with a positive position or rotation weight.
    bool active() const { return enabled && (positionWeight > 0.0f || rotationWeight > 0.0f); }
    /// Sets both weights, clamped to 0..1.
    void SetWeight(float weight);
};

class FullBodyIK : public Component {
  public:
    /// Turns the spine so that `aimTransform` (a weapon's aim point) points at the aim target.
    IKPart aim;
    /// Turns the head (and a little of the spine) toward the target.
    IKPart lookAt;
    IKPart leftHand;
    IKPart rightHand;
    /// The transform the aim part points (usually a muzzle or the weapon's aim node); none: the chest.
    Ref<Transform> aimTransform;
    /// While aiming, the share of the right arm's length (0..1) that the hand reaches out along the
    /// aim: nearly straight for a pistol, bent for a rifle whose stock rests at the shoulder.
    float aimReach = 0.92f;
    /// While aiming, where the left hand holds the weapon (its fore-grip); none: the left arm keeps
    /// its pose.
    Ref<Transform> aimSupport;

    // --- Bones the parts act on (the body's skeleton) ---
    Ref<Transform> head;
    Ref<Transform> neck;
    Ref<Transform> spine;
    Ref<Transform> chest;
    Ref<Transform> leftUpperArm;
    Ref<Transform> leftLowerArm;
    Ref<Transform> leftHandBone;
    Ref<Transform> rightUpperArm;
    Ref<Transform> rightLowerArm;
    Ref<Transform> rightHandBone;

    void Inspect(Inspector& out) const override;
};

}  // namespace engine
