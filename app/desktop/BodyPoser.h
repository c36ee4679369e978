#pragma once
// BodyPoser: before each draw, poses every humanoid body from its animator (state, phase and the
// "Speed" parameter) and bends it toward its IK targets, so skinned bodies move on screen. A body is a
// SkinnedMeshRenderer whose rootBone holds a complete humanoid skeleton; its Animator and FullBodyIK
// are found on the root or above it.

namespace desktop {

class BodyPoser {
  public:
    /// Poses the bodies of the current runtime; returns how many were posed.
    static int PoseAll();
};

}  // namespace desktop
