#pragma once
// HumanoidSkeleton: a small transform skeleton for a 1.8 m figure, so that hands, head and spine are
// real attachment points (weapons in the right hand, marks over the head). The skeleton root (hips)
// sits under the body's root, whose origin is between the feet on the ground; bones are named
// ("Hips", "Spine", ..., "RightHand") so a body made elsewhere can be found again with Find.
// In the rest pose the figure faces +z with its arms hanging down; every bone's local rotation is
// identity, so a pose is a set of local rotations (see PoseSkeleton).

#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

class FullBodyIK;

struct HumanoidSkeleton {
    enum class Bone {
        Hips,
        Spine,
        Chest,
        Neck,
        Head,
        LeftShoulder,
        LeftUpperArm,
        LeftLowerArm,
        LeftHand,
        RightShoulder,
        RightUpperArm,
        RightLowerArm,
        RightHand,
        LeftUpperLeg,
        LeftLowerLeg,
        LeftFoot,
        RightUpperLeg,
        RightLowerLeg,
        RightFoot,
        Count
    };
    static constexpr int kBoneCount = static_cast<int>(Bone::Count);

    std::array<Ref<Transform>, kBoneCount> bones;
    /// The bones as they stand at one moment (a destroyed one reads null).
    using Resolved = std::array<Transform*, kBoneCount>;

    Transform* operator[](Bone b) const { return bones[static_cast<size_t>(b)].get(); }
    /// Whether every bone exists.
    bool complete() const;
    /// Reads every bone into `out`; true when every one exists.
    bool Resolve(Resolved& out) const;

    /// Creates the bone objects under `root` in the rest pose and returns their refs; the runtime
    /// poses them every frame from then on (BodyPoser).
    static HumanoidSkeleton Build(Transform& root);
    /// Finds the bones of a skeleton built under `root` by their names (missing bones stay null).
    static HumanoidSkeleton Find(Transform& root);

    static std::string_view BoneName(Bone b);
    static Bone Parent(Bone b);  ///< Hips is its own parent (it hangs under the root)
    /// Local position of a bone in the rest pose, in metres from its parent.
    static Vector3 RestPosition(Bone b);

    /// Points the IK component's bone references at this skeleton.
    void ConnectIK(FullBodyIK& ik) const;
};

}  // namespace engine
