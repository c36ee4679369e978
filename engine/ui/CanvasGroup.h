#pragma once
// CanvasGroup: settings for a whole subtree of UI elements. Groups nest: alphas multiply, and any
// group above an element that is not interactable or does not block raycasts switches that off for
// it. A disabled group has no effect.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    /// 0..1, multiplies the colour alpha of every element below.
    float alpha = 1.0f;
    /// False makes every control below ignore the pointer (they still block it).
    bool interactable = true;
    /// False lets the pointer pass through every element below.
    bool blocksRaycasts = true;

    void Inspect(Inspector& out) const override;
};

}  // namespace engine
