#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace engine {

void AnimationSystem::OnFrameLate(float deltaTime) {
    // Event handlers may switch animators on or off; walk a snapshot and skip any that went away.
    snapshot_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& animator : snapshot_) {
        if (animator && animator->isActiveAndEnabled()) {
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
