#include "app/desktop/BodyPoser.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/HumanoidPose.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace desktop {

int BodyPoser::PoseAll() {
    int posed = 0;
    for (engine::SkinnedMeshRenderer* body : engine::RenderWorld::Current().skinnedRenderers()) {
        // The skeleton hangs under the renderer's object; the root bone (hips) only places the shadow.
        engine::Transform* root = &body->transform();
        const engine::HumanoidSkeleton skeleton = engine::HumanoidSkeleton::Find(*root);
        if (!skeleton.complete()) {
            continue;
        }
        const engine::Animator* animator = root->GetComponentInParent<engine::Animator>();
        if (animator && animator->hasController()) {
            engine::PoseSkeleton(skeleton, animator->currentStateName(), animator->normalizedTime(),
                                 animator->GetFloat("Speed"));
        } else {
            engine::PoseSkeleton(skeleton, "", 0.0f, 0.0f);
        }
        if (const auto* ik = root->GetComponentInParent<engine::FullBodyIK>()) {
            engine::ApplyIK(*ik);
        }
        ++posed;
    }
    return posed;
}

}  // namespace desktop
