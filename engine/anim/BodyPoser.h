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
//
// With hundreds of bodies the posing waits on memory more than it computes, so what a frame reads of
// each body lies in one array in the order of the render world's list, walked front to back, with
// plain pointers to the bones, the animator and the IK. Their refs are read again only when the list
// changed or some object was deleted since the last frame (Object::deletedCount), not once a frame.
//
// Culling: a body whose animator culls (AnimatorCullingMode::CullUpdateTransforms) and that the view
// does not see (PoseView) keeps its bones as they are, local to its root, so it moves as a whole with
// its root; its animator advances all the same. A body is posed when it is first found and when its
// animator enters another state, seen or not, so that it never stays in the rest pose it was built in
// and stands, sits or lies as its state has it (its head volume with it). The camera moves in
// LateUpdate, after the posing: when the view has changed by then, the bodies left out are looked at
// again from where the camera then stands, just before the front end draws (OnBeforeRender), and those
// now in view are posed then, from the same animator state. A body in view is thus posed in the frame
// it is drawn, as one that never culls.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/HumanoidSkeleton.h"
#include "engine/anim/PoseMemo.h"
#include "engine/anim/PoseView.h"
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
    /// Poses the bodies left out by the frame's posing that the view now sees.
    void OnBeforeRender() override;

    /// Poses the current runtime's bodies but those culled out of view; returns how many were posed.
    int PoseAll();

  private:
    /// What is read of a body only when its record is checked or a hand reaches.
    struct Held {
        Ref<SkinnedMeshRenderer> body;  // tells a dead body from a new one at its address
        HumanoidSkeleton skeleton;
        Ref<Animator> animator;
        Ref<FullBodyIK> ik;
        ReachMemo leftHand;  // the last reach of each hand, replayed while its inputs hold
        ReachMemo rightHand;
    };
    /// What a frame reads of a body; the pointers are those the refs in `held` gave at the last check.
    struct Figure {
        HumanoidSkeleton::Resolved bones{};
        Animator* animator = nullptr;
        const float* speed = nullptr;  // the animator's "Speed" (Animator::FindFloat); null until set
        FullBodyIK* ik = nullptr;
        const Transform* root = nullptr;  // what the view test stands the body on: the animator's object
        bool complete = false;            // every bone was found
        bool hasAnimator = false;         // tells an animator that was destroyed from none at all
        bool posed = false;               // posed since it was found
        int posedState = -1;              // the animator's state at the last posing
        bool waiting = false;             // left out of this frame's posing, out of view
        PoseMemo pose;                    // the bones' last rotations from their angles
        std::unique_ptr<Held> held;
    };
    /// Lines the records up with `bodies` again, each checked against its refs.
    void Check(const std::vector<SkinnedMeshRenderer*>& bodies);
    /// Reads the pointers from the refs; false when the body or one of its bones is gone.
    static bool Reread(Figure& figure, const SkinnedMeshRenderer& body);
    /// Looks up the body's bones, animator and IK afresh.
    static void Find(Figure& figure, SkinnedMeshRenderer& body);
    /// Poses one body; false when it is left as it is.
    static bool Pose(Figure& figure);
    /// Whether the body may wait: its animator culls and it has been posed in the animator's state.
    static bool Culls(const Figure& figure);
    /// Lines the records up with the render world's bodies when they changed; false without a world.
    bool Refresh();
    /// Poses the figures of toPose_; returns how many were posed.
    int PoseListed();

    std::vector<Figure> figures_;                  // one for each of listed_, in its order
    std::vector<SkinnedMeshRenderer*> listed_;     // the render world's bodies at the last check
    std::uint64_t checkedAt_ = ~std::uint64_t{0};  // Object::deletedCount() at the last check
    std::vector<std::size_t> toPose_;              // the frame's figures to pose, in order
    int waiting_ = 0;                              // figures left out of the frame's posing
    PoseView posedIn_;                             // the view the frame's posing took
};

}  // namespace engine
