#include "engine/anim/BodyPoser.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/HumanoidPose.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void BodyPoser::OnFrameLate(float /*deltaTime*/) {
    PoseAll();
}

const BodyPoser::Known& BodyPoser::KnownOf(SkinnedMeshRenderer& body) {
    Known& known = known_[&body];
    if (known.body.get() == &body && known.skeleton.complete() && known.owner) {
        return known;
    }
    known = {Ref<SkinnedMeshRenderer>(body), HumanoidSkeleton::Find(body.transform()),
             Ref<Transform>(body.transform())};
    Transform* hips = body.rootBone.get();
    if (!known.skeleton.complete() && hips && hips->parent()) {
        known.skeleton = HumanoidSkeleton::Find(*hips->parent());
        known.owner = hips->parent();
    }
    return known;
}

int BodyPoser::PoseAll() {
    RenderWorld* world = RenderWorld::Find();
    if (!world) {
        return 0;
    }
    const auto& bodies = world->skinnedRenderers();
    if (known_.size() > 2 * bodies.size() + 16) {  // forget the bodies that are gone
        std::erase_if(known_, [](const auto& entry) { return entry.second.body.get() != entry.first; });
    }
    int posed = 0;
    for (SkinnedMeshRenderer* body : bodies) {
        const Known& known = KnownOf(*body);
        if (!known.skeleton.complete()) {
            continue;
        }
        const Transform& owner = *known.owner;
        const Animator* animator = owner.GetComponentInParent<Animator>();
        if (animator && !animator->isActiveAndEnabled()) {
            continue;
        }
        if (animator && animator->hasController()) {
            PoseSkeleton(known.skeleton, animator->currentStateName(), animator->normalizedTime(),
                         animator->GetFloat("Speed"));
        } else {
            PoseSkeleton(known.skeleton, "", 0.0f, 0.0f);
        }
        if (const auto* ik = owner.GetComponentInParent<FullBodyIK>()) {
            ApplyIK(*ik);
        }
        ++posed;
    }
    return posed;
}

}  // namespace engine
