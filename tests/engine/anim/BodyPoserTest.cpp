// The runtime's poser: every body follows its own animator from frame to frame, to the bit the pose a
// fresh PoseSkeleton gives for the animator's state, phase and speed.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/BodyPoser.h"
#include "engine/anim/HumanoidPose.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

// Runs bodies through whole frames of the Runtime and compares each bone with a second skeleton
// posed directly from the same animator values. The controller has three looping states, each
// entered by a trigger of its own name, without events or a blend. A figure joins an object, its
// skeleton, an animator and a skinned renderer bound at the hips. The reference skeleton has
// neither animator nor renderer, so only the direct calls pose it. The second test also counts how
// many bodies are posed as bones, animators, objects and renderers come and go.
std::shared_ptr<AnimatorController> FigureController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Figure";
    AnimatorLayer base;
    base.defaultState = "Locomotion";
    for (const char* name : {"Locomotion", "SitChair", "Lie"}) {
        AnimatorState s;
        s.name = name;
        s.length = 1.3f;
        s.loop = true;
        s.triggers = {name};
        base.states.push_back(s);
    }
    c->layers.push_back(base);
    return c;
}

// Holds references only, so destroying the object does not end the figure, and the figure must not
// be used afterwards. The member order matters: the skeleton is built under the object, which has
// to be there first.
struct Figure {
    GameObject& object;
    HumanoidSkeleton skeleton;
    Animator& animator;

    explicit Figure(const char* name)
        : object(GameObject::Create(name)),
          skeleton(HumanoidSkeleton::Build(object.transform())),
          animator(object.AddComponent<Animator>(FigureController())) {
        object.AddComponent<SkinnedMeshRenderer>().BindHierarchy(*skeleton[HumanoidSkeleton::Bone::Hips],
                                                                 0.05f);
    }
};

// Compares without any tolerance, so a pose that differs by mere rounding fails.
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

TEST(BodyPoser, EachBodyFollowsItsOwnAnimatorFrameByFrame) {
    Runtime runtime;
    Figure walker("Walker");
    Figure sitter("Sitter");
    GameObject& reference = GameObject::Create("Reference");
    // One reference serves both figures in turn, since a pose made without a memo starts from the
    // rest pose and keeps nothing of the last one.
    const HumanoidSkeleton fresh = HumanoidSkeleton::Build(reference.transform());
    walker.animator.SetFloat("Speed", 0.3f);
    sitter.animator.SetTrigger("SitChair");

    struct Step {
        const char* what;
        void (*change)(Figure& walker, Figure& sitter);
    };
    // The changes add up: each row starts from the states and speeds the rows before it left
    // behind. None of the lambdas captures anything, which lets them be stored as plain function
    // pointers.
    const Step steps[] = {
        {"a walker and a sitter", [](Figure&, Figure&) {}},
        {"both go on", [](Figure&, Figure&) {}},
        {"the walker runs", [](Figure& w, Figure&) { w.animator.SetFloat("Speed", 1.0f); }},
        {"the sitter stands up and walks",
         [](Figure&, Figure& s) {
             s.animator.SetTrigger("Locomotion");
             s.animator.SetFloat("Speed", 0.3f);
         }},
        {"the walker falls down", [](Figure& w, Figure&) { w.animator.SetTrigger("Lie"); }},
        {"the walker gets up", [](Figure& w, Figure&) { w.animator.SetTrigger("Locomotion"); }},
    };
    for (const Step& step : steps) {
        step.change(walker, sitter);
        // Three frames per change, so the pose compared has been carried on over several frames
        // and not only made at the change.
        runtime.Step(3);
        for (const Figure* figure : {&walker, &sitter}) {
            const Animator& a = figure->animator;
            // Reads state, phase and speed after the frames have run, so the reference shows the
            // moment the body was last posed for.
            PoseSkeleton(fresh, a.currentStateName(), a.normalizedTime(), a.GetFloat("Speed"));
            for (int i = 0; i < HumanoidSkeleton::kBoneCount; ++i) {
                EXPECT_TRUE(
                    SameBits(figure->skeleton.bones[i]->localRotation(), fresh.bones[i]->localRotation()))
                    << step.what << ": " << figure->object.name << " in " << a.currentStateName() << ", bone "
                    << i;
            }
        }
    }
    EXPECT_EQ(sitter.animator.currentStateName(), "Locomotion");
    EXPECT_EQ(walker.animator.currentStateName(), "Locomotion");
}

TEST(BodyPoser, ABodyThatLosesABoneOrItsAnimatorIsLeftAndOneMadeInItsPlaceIsPosedAtOnce) {
    Runtime runtime;
    BodyPoser& poser = runtime.Get<BodyPoser>();
    Figure maimed("Maimed");
    Figure stopped("Stopped");
    // Kept on the heap so that this figure can be dropped in the middle of the test, while the
    // others live to its end.
    auto gone = std::make_unique<Figure>("Gone");
    Figure hidden("Hidden");
    runtime.Step(2);
    // PoseAll returns the number of bodies it poses: here all four are complete and shown.
    EXPECT_EQ(poser.PoseAll(), 4);

    Destroy(maimed.skeleton[HumanoidSkeleton::Bone::LeftHand]->gameObject());
    // Only the animator goes; the object, its bones and its renderer stay, so the body is still
    // drawn but no longer counted.
    Destroy(stopped.animator);
    runtime.Step(2);
    EXPECT_EQ(poser.PoseAll(), 2) << "the same bodies drawn, two of them without a bone or an animator";

    // The object is destroyed through the figure's reference, so this has to come before the
    // figure itself is released.
    Destroy(gone->object);
    gone.reset();
    hidden.object.GetComponent<SkinnedMeshRenderer>()->SetEnabled(false);
    runtime.Step(1);
    // Made after the deletions, so it may take the memory of the body that went.
    Figure made("Made");
    made.animator.SetFloat("Speed", 1.0f);
    runtime.Step(2);
    EXPECT_EQ(poser.PoseAll(), 1) << "only the new body has all its bones and its animator";

    GameObject& reference = GameObject::Create("Reference");
    const HumanoidSkeleton fresh = HumanoidSkeleton::Build(reference.transform());
    // If anything remembered for the deleted body were applied to the new one, some bone would
    // differ from this fresh pose.
    PoseSkeleton(fresh, made.animator.currentStateName(), made.animator.normalizedTime(), 1.0f);
    for (int i = 0; i < HumanoidSkeleton::kBoneCount; ++i) {
        EXPECT_TRUE(SameBits(made.skeleton.bones[i]->localRotation(), fresh.bones[i]->localRotation()))
            << "bone " << i;
    }
    hidden.object.GetComponent<SkinnedMeshRenderer>()->SetEnabled(true);
    // No frame has run since the renderer was switched on, so the poser has to notice it within
    // this very call: the new body and the hidden one make two.
    EXPECT_EQ(poser.PoseAll(), 2) << "a body shown again is posed again";
}
