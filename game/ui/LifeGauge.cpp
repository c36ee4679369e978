/*
 * Moves the life bar and colours its fill; slider and fill are each optional.
 */
#include "game/ui/LifeGauge.h"

#include "engine/core/Inspector.h"

namespace game {

engine::Color LifeGauge::ColorFor(float current) const {
    // Both limits are exclusive and tested from the top: 45 gives yellow, 20 gives red.
    if (current > GREEN_ABOVE) {
        return green;
    }
    if (current > YELLOW_ABOVE) {
        return yellow;
    }
    return red;
}

void LifeGauge::UpdateSlider(float current) {
    if (slider) {
        slider->SetValue(current);
    }
    if (fill) {
        fill->color = ColorFor(current);
    }
}

void LifeGauge::Inspect(engine::Inspector& out) const {
    out.Field("value", slider ? slider->value() : 0.0f);
}

}  // namespace game
