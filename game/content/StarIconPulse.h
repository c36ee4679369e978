#pragma once
// StarIconPulse: the star icon's "Magnify" and "Minify" animations. While the icon's animator plays
// one of those states the icon's size swells (or shrinks) and returns, following a sine over the
// state; otherwise the icon keeps the size it was built with. Runs after the animators advance.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace game {

class StarIconPulse : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> icon;
    /// Size factor at the middle of "Magnify" and of "Minify".
    float magnifyPeak = 1.6f;
    float minifyPeak = 0.6f;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Vector2 baseSize_;
};

}  // namespace game
