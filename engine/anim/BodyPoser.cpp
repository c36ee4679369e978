#include "engine/anim/BodyPoser.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/HumanoidPose.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

namespace {

// Exact equality: the approximate operators would let a body drift by what they forgive.
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

bool AnyActive(const FullBodyIK* ik) {
    return ik && (ik->aim.active() || ik->lookAt.active() || ik->leftHand.active() || ik->rightHand.active());
}

}  // namespace

void BodyPoser::OnFrameLate(float /*deltaTime*/) {
    PoseAll();
}

BodyPoser::Known& BodyPoser::KnownOf(SkinnedMeshRenderer& body) {
    Known& known = known_[&body];
    if (known.body.get() == &body && known.skeleton.complete()) {
        return known;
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
    return known;
}

bool BodyPoser::Pose(Known& known) {
    const Animator* animator = known.animator.get();
    if (known.hasAnimator && (!animator || !animator->isActiveAndEnabled())) {
        return false;
    }
    const bool animated = animator && animator->hasController();
    const std::string state = animated ? animator->currentStateName() : std::string();
    const float time = animated ? animator->normalizedTime() : 0.0f;
    const float speed = animated ? animator->GetFloat("Speed") : 0.0f;
    const FullBodyIK* ik = known.ik.get();
    const bool bent = AnyActive(ik);
    const HumanoidSkeleton& skeleton = known.skeleton;
    Made& made = known.made;
    if (made.valid && !bent && !made.bent && made.state == state && made.time == time &&
        made.speed == speed) {
        bool untouched = true;
        for (size_t i = 0; i < skeleton.bones.size() && untouched; ++i) {
            const Transform& bone = *skeleton.bones[i];
            untouched = Same(bone.localRotation(), made.rotations[i]) &&
                        Same(bone.localPosition(), made.positions[i]);
        }
        if (untouched) {
            return true;
        }
    }
    PoseSkeleton(skeleton, state, time, speed);
    if (ik) {
        ApplyIK(*ik);
    }
    made.valid = true;
    made.state = state;
    made.time = time;
    made.speed = speed;
    made.bent = bent;
    for (size_t i = 0; i < skeleton.bones.size(); ++i) {
        made.rotations[i] = skeleton.bones[i]->localRotation();
        made.positions[i] = skeleton.bones[i]->localPosition();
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
        Known& known = KnownOf(*body);
        if (known.skeleton.complete() && Pose(known)) {
            ++posed;
        }
    }
    return posed;
}

}  // namespace engine
