#pragma once
// BodyPoser: before each draw, poses every humanoid body from its animator (state, phase and the
// "Speed" parameter) and bends it toward its IK targets, so skinned bodies move on screen. A body is a
// SkinnedMeshRenderer whose rootBone holds a complete humanoid skeleton; its Animator and FullBodyIK
// are found on the root or above it. Each body's bones are looked up by name once and kept while the
// body and its bones live (a search per body per frame cost more than the posing).

#include <unordered_map>

#include "engine/anim/HumanoidSkeleton.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace desktop {

class BodyPoser {
  public:
    /// Poses the bodies of the current runtime; returns how many were posed.
    int PoseAll();

  private:
    struct Known {
        engine::Ref<engine::SkinnedMeshRenderer> body;  // tells a dead body from a new one at its address
        engine::HumanoidSkeleton skeleton;
    };
    const engine::HumanoidSkeleton& SkeletonOf(engine::SkinnedMeshRenderer& body);

    std::unordered_map<const engine::SkinnedMeshRenderer*, Known> known_;
};

}  // namespace desktop
