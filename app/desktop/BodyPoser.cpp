/*
 * Poses the skinned bodies of the current render world, once per PoseAll call. SkeletonOf serves
 * the bone lookup from a cache keyed by the renderer's address, and bodies without a complete
 * skeleton are skipped and not counted. The base pose is applied first and IK then bends it, so
 * those two steps cannot be swapped.
 */
#include "app/desktop/BodyPoser.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/HumanoidPose.h"
#include "engine/render/RenderWorld.h"

namespace desktop {

const engine::HumanoidSkeleton& BodyPoser::SkeletonOf(engine::SkinnedMeshRenderer& body) {
    Known& known = known_[&body];
    // A new entry, an address reused by another body and an incomplete skeleton all cause a fresh
    // search, so a body whose bones appear later is still picked up.
    if (known.body.get() != &body || !known.skeleton.complete()) {
        known = {engine::Ref<engine::SkinnedMeshRenderer>(body),
                 engine::HumanoidSkeleton::Find(body.transform())};
    }
    return known.skeleton;
}

int BodyPoser::PoseAll() {
    const auto& bodies = engine::RenderWorld::Current().skinnedRenderers();
    // With 10 bodies the sweep waits for more than 36 entries, so it does not run on every frame.
    if (known_.size() > 2 * bodies.size() + 16) {  // forget the bodies that are gone
        std::erase_if(known_, [](const auto& entry) { return entry.second.body.get() != entry.first; });
    }
    int posed = 0;
    for (engine::SkinnedMeshRenderer* body : bodies) {
        // The skeleton hangs under the renderer's object; the root bone (hips) only places the shadow.
        const engine::HumanoidSkeleton& skeleton = SkeletonOf(*body);
        if (!skeleton.complete()) {
            continue;
        }
        const engine::Transform* root = &body->transform();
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
