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

BodyPoser::Known* BodyPoser::KnownOf(SkinnedMeshRenderer& body) {
    Known& known = known_[&body];
    if (known.body.get() == &body && known.skeleton.Resolve(known.bones)) {
        return &known;
    }
    known = {};
    known.body = body;
    Transform* owner = &body.transform();
    known.skeleton = HumanoidSkeleton::Find(*owner);
    Transform* hips = body.rootBone.get();
    if (!known.skeleton.complete() && hips && hips->parent()) {
        owner = hips->parent();
        known.skeleton = HumanoidSkeleton::Find(*owner);
    }
    known.animator = owner->GetComponentInParent<Animator>();
    known.hasAnimator = known.animator != nullptr;
    known.ik = owner->GetComponentInParent<FullBodyIK>();
    return known.skeleton.Resolve(known.bones) ? &known : nullptr;
}

bool BodyPoser::Pose(Known& known) {
    const Animator* animator = known.animator.get();
    if (known.hasAnimator && (!animator || !animator->isActiveAndEnabled())) {
        return false;
    }
    if (animator && animator->hasController()) {
        PoseSkeleton(known.bones, animator->currentStateName(), animator->normalizedTime(),
                     animator->GetFloat("Speed"), &known.pose);
    } else {
        PoseSkeleton(known.bones, "", 0.0f, 0.0f, &known.pose);
    }
    if (const FullBodyIK* ik = known.ik.get()) {
        ApplyIK(*ik, &known.leftHand, &known.rightHand);
    }
    return true;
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
        Known* known = KnownOf(*body);
        if (known && Pose(*known)) {
            ++posed;
        }
    }
    return posed;
}

}  // namespace engine
