#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/anim/PrefetchLines.h"
#include "engine/core/Object.h"

namespace engine {

void AnimationSystem::OnFrameLate(float deltaTime) {
    // Event handlers may switch animators on or off (they leave the list) or, loading a scene at once,
    // delete them: walk a snapshot, and once anything was deleted advance only those still listed.
    snapshot_.assign(animators_.begin(), animators_.end());
    const std::uint64_t deleted = Object::deletedCount();
    for (size_t i = 0; i < snapshot_.size(); ++i) {
        Animator* animator = snapshot_[i];
        if (i + 1 < snapshot_.size()) {
            PrefetchLines(snapshot_[i + 1]);
        }
        if (Object::deletedCount() != deleted &&
            std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) {
            continue;
        }
        if (animator->isActiveAndEnabled()) {
            animator->Advance(deltaTime);
        }
    }
    snapshot_.clear();
}

void AnimationSystem::Register(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) {
        animators_.push_back(&animator);
    }
}

void AnimationSystem::Unregister(Animator& animator) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), &animator), animators_.end());
}

}  // namespace engine
