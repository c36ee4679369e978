/*
 * Scales the star icon each frame from the size found in Awake, so the icon must have its final
 * size by then.
 */
#include "game/content/StarIconPulse.h"

#include <cmath>
#include <numbers>

#include "engine/core/ProgrammerError.h"

namespace game {

void StarIconPulse::Awake() {
    engine::CheckRequired(*this, animator && icon, "the icon and its animator");
    baseSize_ = icon->sizeDelta;
}

void StarIconPulse::LateUpdate() {
    const std::string state = animator->currentStateName();
    float peak = 1.0f;
    if (state == "Magnify") {
        peak = magnifyPeak;
    } else if (state == "Minify") {
        peak = minifyPeak;
    }
    // Halfway the sine is 1, so peak 1.6 turns 84 units into 134.4; peak 1 changes nothing.
    const float swell = std::sin(animator->normalizedTime() * std::numbers::pi_v<float>);
    icon->sizeDelta = baseSize_ * (1.0f + (peak - 1.0f) * swell);
}

}  // namespace game
