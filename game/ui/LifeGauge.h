#pragma once
// LifeGauge: the HUD's life bar. UpdateSlider sets the bar to the player's life (0 to 100) and
// colours its fill: green above 45, yellow above 20, red at 20 and below.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

class LifeGauge : public engine::Component {
  public:
    /// Life above this is green, in life points.
    static constexpr float GREEN_ABOVE = 45.0f;
    /// Life above this (and up to GREEN_ABOVE) is yellow; at or below it, red.
    static constexpr float YELLOW_ABOVE = 20.0f;

    engine::Ref<engine::Slider> slider;
    engine::Color green{0.30f, 0.85f, 0.35f, 1.0f};
    engine::Color yellow{0.95f, 0.80f, 0.20f, 1.0f};
    engine::Color red{0.90f, 0.20f, 0.20f, 1.0f};
    /// The bar's fill image.
    engine::Ref<engine::Image> fill;

    /// Called by the player status at its set-up and on every change of life.
    void UpdateSlider(float current);
    /// The fill colour for a life value.
    engine::Color ColorFor(float current) const;

    void Inspect(engine::Inspector& out) const override;
};

}  // namespace game
