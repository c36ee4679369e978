#include "engine/anim/PoseView.h"

#include <algorithm>

#include "engine/anim/HumanoidSkeleton.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

using Bone = HumanoidSkeleton::Bone;

// Beyond the bones' reach from the hips: the hips' own shift in a pose, the flesh around the bones and
// an item in a hand (metres).
constexpr float kPoseAllowance = 1.0f;
// The steepest the sun's light is taken to be for the shadow's reach (its downward share), so that a
// sun at the horizon throws a shadow of bounded length.
constexpr float kLowestSun = 0.1f;

// The longest chain of rest bone lengths from the hips to any bone: how far a bone can get from the
// hips however the joints turn.
float BoneReach() {
    float reach = 0.0f;
    for (int i = 0; i < HumanoidSkeleton::kBoneCount; ++i) {
        float length = 0.0f;
        for (Bone b = static_cast<Bone>(i); b != Bone::Hips; b = HumanoidSkeleton::Parent(b)) {
            length += HumanoidSkeleton::RestPosition(b).magnitude();
        }
        reach = std::max(reach, length);
    }
    return reach;
}

}  // namespace

float PoseView::CentreHeight() {
    static const float height = HumanoidSkeleton::RestPosition(Bone::Hips).y;
    return height;
}

float PoseView::Radius() {
    static const float radius = BoneReach() + kPoseAllowance;
    return radius;
}

PoseView PoseView::Now() {
    PoseView view;
    const Camera* camera = Camera::main();
    if (!camera) {
        return view;
    }
    const float aspect = Screen::height() > 0
                             ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                             : 1.0f;
    view.viewProjection_ = camera->projectionMatrix(aspect) * camera->worldToCameraMatrix();
    view.frustum_.emplace(*view.viewProjection_);
    if (const Light* sun = Light::main()) {
        const Vector3 light = sun->transform().forward().normalized();
        if (light.y < 0.0f) {
            // From the top of the sphere down to below its bottom (the ground under the feet and a
            // little lower).
            const float drop = 2.0f * Radius();
            view.shadowSweep_ = light * (drop / std::max(-light.y, kLowestSun));
        }
    }
    return view;
}

bool PoseView::Sees(const Transform& root) const {
    if (!frustum_) {
        return true;
    }
    const Vector3 centre = root.TransformPoint({0.0f, CentreHeight(), 0.0f});
    return frustum_->OverlapsSwept(centre, Radius(), shadowSweep_);
}

bool PoseView::operator==(const PoseView& other) const {
    return viewProjection_ == other.viewProjection_ && shadowSweep_ == other.shadowSweep_;
}

}  // namespace engine
