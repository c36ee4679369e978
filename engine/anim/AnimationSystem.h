#pragma once
// AnimationSystem: the runtime service that advances every enabled Animator once per frame, after
// Update and the due delayed calls and after navigation agents have moved (frame stage 6), by the
// frame's game time.

#include <vector>

#include "engine/core/RuntimeService.h"

namespace engine {

class Animator;

class AnimationSystem : public RuntimeService {
  public:
    /// After navigation (order 0) within the late stage.
    int Order() const override { return 100; }
    void OnFrameLate(float deltaTime) override;

    /// Called by Animator::OnEnable / OnDisable.
    void Register(Animator& animator);
    void Unregister(Animator& animator);
    int count() const { return static_cast<int>(animators_.size()); }

  private:
    std::vector<Animator*> animators_;  // registration order; removed in OnDisable
    std::vector<Animator*> snapshot_;   // the frame's walk, kept so its storage is reused
};

}  // namespace engine
