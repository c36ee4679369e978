// Bodies whose animator culls are not posed while the camera does not see them, themselves or their
// shadow; their animators run on, and the frame the camera finds them they are posed as a body that
// never culls. A body that does not cull is posed in view or not.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/BodyPoser.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

using Rotations = std::array<Quaternion, HumanoidSkeleton::kBoneCount>;

std::shared_ptr<AnimatorController> WalkController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Walk";
    AnimatorLayer base;
    base.defaultState = "Locomotion";
    for (const char* name : {"Locomotion", "Lie"}) {
        AnimatorState s;
        s.name = name;
        s.length = 1.1f;
        s.loop = true;
        s.triggers = {name};
        base.states.push_back(s);
    }
    c->layers.push_back(base);
    return c;
}

/// A walking body standing at `at`, its animator culling or not.
struct Walker {
    GameObject& object;
    HumanoidSkeleton skeleton;
    Animator& animator;

    Walker(const char* name, const Vector3& at, AnimatorCullingMode mode)
        : object(GameObject::Create(name)),
          skeleton(HumanoidSkeleton::Build(object.transform())),
          animator(object.AddComponent<Animator>(WalkController())) {
        object.transform().SetPosition(at);
        object.AddComponent<SkinnedMeshRenderer>().BindHierarchy(*skeleton[HumanoidSkeleton::Bone::Hips],
                                                                 0.05f);
        animator.cullingMode = mode;
        animator.SetFloat("Speed", 0.3f);
    }

    Rotations Bones() const {
        Rotations r;
        for (int i = 0; i < HumanoidSkeleton::kBoneCount; ++i) {
            r[static_cast<size_t>(i)] = skeleton.bones[static_cast<size_t>(i)]->localRotation();
        }
        return r;
    }
};

bool SameBits(const Rotations& a, const Rotations& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z || a[i].w != b[i].w) {
            return false;
        }
    }
    return true;
}

/// A camera 1.5 m above the origin looking along +z, out to 100 m, on the default 16:9 screen.
Camera& MakeEye() {
    GameObject& eye = GameObject::Create("Eye");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.0f, 1.5f, 0.0f});
    auto& camera = eye.AddComponent<Camera>();
    camera.farClipPlane = 100.0f;
    return camera;
}

/// Turns its object to face the other way in the LateUpdate of the frame it is armed for, as a camera
/// rig does.
class TurnAround : public Behaviour {
  public:
    bool armed = false;

  protected:
    void LateUpdate() override {
        if (armed) {
            transform().SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
            armed = false;
        }
    }
};

}  // namespace

TEST(PoseCulling, ACulledBodyIsPosedOnlyWhileItOrItsShadowIsInView) {
    // The view reaches about 20.5 m to each side at 20 m ahead; the body's sphere is a little over 2 m.
    struct Case {
        const char* where;
        Vector3 at;
        Vector3 sunFrom;  // where the light comes from; zero: no sun
        bool posed;
    };
    const Case cases[] = {
        {"ahead", {0.0f, 0.0f, 20.0f}, Vector3::zero, true},
        {"behind the camera", {0.0f, 0.0f, -20.0f}, Vector3::zero, false},
        {"beyond the far clip", {0.0f, 0.0f, 104.0f}, Vector3::zero, false},
        {"just past the left edge, its arms still in view", {-21.5f, 0.0f, 20.0f}, Vector3::zero, true},
        {"well past the left edge", {-25.0f, 0.0f, 20.0f}, Vector3::zero, false},
        {"well past the left edge, a low sun on its left throwing its shadow into view",
         {-25.0f, 0.0f, 20.0f},
         {-2.0f, 1.0f, 0.0f},
         true},
        {"well past the left edge, a low sun on its right", {-25.0f, 0.0f, 20.0f}, {2.0f, 1.0f, 0.0f}, false},
        {"well past the left edge, the sun overhead", {-25.0f, 0.0f, 20.0f}, {0.0f, 1.0f, 0.1f}, false},
    };
    for (const Case& c : cases) {
        Runtime runtime;
        MakeEye();
        if (c.sunFrom.sqrMagnitude() > 0.0f) {
            GameObject& sun = GameObject::Create("Sun");
            sun.AddComponent<Light>();
            sun.transform().SetRotation(Quaternion::LookRotation(c.sunFrom * -1.0f));
        }
        Walker walker("Walker", c.at, AnimatorCullingMode::CullUpdateTransforms);
        runtime.Step(1);  // posed once when found, seen or not
        const Rotations first = walker.Bones();
        const float startedAt = walker.animator.normalizedTime();
        runtime.Step(20);
        EXPECT_EQ(!SameBits(walker.Bones(), first), c.posed) << c.where;
        EXPECT_NE(walker.animator.normalizedTime(), startedAt) << c.where << ": the animator stood still";
    }
}

TEST(PoseCulling, TheFrameTheCameraTurnsOntoACulledBodyItIsPosedAsOneThatNeverCulls) {
    struct Case {
        const char* how;
        bool inLateUpdate;
    };
    for (const Case c :
         {Case{"turned between frames", false}, Case{"turned by its rig in LateUpdate", true}}) {
        Runtime runtime;
        Camera& eye = MakeEye();
        auto& rig = eye.gameObject().AddComponent<TurnAround>();
        Walker culled("Culled", {-3.0f, 0.0f, -20.0f}, AnimatorCullingMode::CullUpdateTransforms);
        Walker twin("Twin", {3.0f, 0.0f, -20.0f}, AnimatorCullingMode::AlwaysAnimate);
        runtime.Step(1);
        const Rotations first = culled.Bones();
        const Rotations twinFirst = twin.Bones();
        runtime.Step(25);
        EXPECT_TRUE(SameBits(culled.Bones(), first)) << c.how << ": posed behind the camera";
        EXPECT_FALSE(SameBits(twin.Bones(), twinFirst)) << c.how << ": the body that never culls stood still";
        EXPECT_EQ(culled.animator.normalizedTime(), twin.animator.normalizedTime()) << c.how;
        EXPECT_EQ(culled.animator.loopCount(), twin.animator.loopCount()) << c.how;

        if (c.inLateUpdate) {
            rig.armed = true;
        } else {
            eye.transform().SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
        }
        runtime.Step(1);
        EXPECT_TRUE(SameBits(culled.Bones(), twin.Bones())) << c.how;
        EXPECT_FALSE(SameBits(culled.Bones(), first)) << c.how;
    }
}

TEST(PoseCulling, ACulledBodyOutOfViewTakesTheFirstPoseOfEachStateItsAnimatorEnters) {
    Runtime runtime;
    MakeEye();
    Walker culled("Culled", {-3.0f, 0.0f, -20.0f}, AnimatorCullingMode::CullUpdateTransforms);
    Walker twin("Twin", {3.0f, 0.0f, -20.0f}, AnimatorCullingMode::AlwaysAnimate);
    runtime.Step(10);
    for (Walker* w : {&culled, &twin}) {
        w->animator.SetTrigger("Lie");
    }
    runtime.Step(1);
    EXPECT_EQ(culled.animator.currentStateName(), "Lie");
    EXPECT_TRUE(SameBits(culled.Bones(), twin.Bones())) << "not laid down when its state changed";
    const Rotations lying = culled.Bones();
    runtime.Step(10);
    EXPECT_TRUE(SameBits(culled.Bones(), lying)) << "posed behind the camera while it lay";
    EXPECT_FALSE(SameBits(twin.Bones(), lying)) << "the body that never culls stopped breathing";
}
