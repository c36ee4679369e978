#pragma once
// BodyPoser: the runtime service that poses every humanoid body once per frame, right after the
// animators advance and before LateUpdate (frame stage 6), from its animator (state, phase and the
// "Speed" parameter), then bends it toward its IK targets. Game logic that hangs on bones (a muzzle
// in the hand, hit colliders, cameras, held items) and the front end that draws the bones thus see
// the same pose in every runtime, drawn or not.
//
// A body is an enabled SkinnedMeshRenderer over a complete humanoid skeleton: the bones hang under
// the renderer's object, or beside it under the object its root bone (the hips) hangs from. Its
// Animator and FullBodyIK are found on that object or above it. A body whose animator is switched
// off (a ragdoll gone limp) is left to whatever moves its bones. Each body's bones, animator and IK
// are looked up once and kept while the body and its bones live (a search per body per frame cost
// more than the posing). A bone whose angles are the same to the bit as the last frame's takes the
// rotation they gave then (PoseMemo); a hand reach whose inputs are the same to the bit as the last
// frame's sets the rotations it set then (ReachMemo).

#include <unordered_map>

#include "engine/anim/HumanoidSkeleton.h"
#include "engine/anim/PoseMemo.h"
#include "engine/anim/ReachMemo.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeService.h"

namespace engine {

class Animator;
class FullBodyIK;
class SkinnedMeshRenderer;

class BodyPoser : public RuntimeService {
  public:
    /// After the animators (AnimationSystem, order 100) within the late stage.
    int Order() const override { return 150; }
    void OnFrameLate(float deltaTime) override;

    /// Poses the current runtime's bodies; returns how many were posed.
    int PoseAll();

  private:
    struct Known {
        Ref<SkinnedMeshRenderer> body;  // tells a dead body from a new one at its address
        HumanoidSkeleton skeleton;
        HumanoidSkeleton::Resolved bones{};  // the skeleton read at the start of this frame's posing
        Ref<Animator> animator;
        Ref<FullBodyIK> ik;
        bool hasAnimator = false;  // tells an animator that was destroyed from none at all
        PoseMemo pose;             // the bones' last rotations from their angles
        ReachMemo leftHand;        // the last reach of each hand, replayed while its inputs hold
        ReachMemo rightHand;
    };
    /// The body's bones, animator and IK; null while its skeleton is not complete.
    Known* KnownOf(SkinnedMeshRenderer& body);
    /// Poses one body; false when it is left as it is.
    static bool Pose(Known& known);

    std::unordered_map<const SkinnedMeshRenderer*, Known> known_;
};

}  // namespace engine
