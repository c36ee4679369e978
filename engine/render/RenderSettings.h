#pragma once
// RenderSettings: the scene-wide look: sky, ambient light, fog and the main light. Class-wide values
// (like the game's statics); each new runtime starts from the defaults in Reset(), and scene builders or
// game code (the time of day) set them.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace engine {

struct RenderSettings {
    /// The sky: its skyTop / skyHorizon / skyBottom colours fill the background. Null: the defaults of
    /// Material.
    static std::shared_ptr<const Material> skybox;
    /// Light that reaches every surface from all sides, times ambientIntensity (0 or more).
    static Color ambientLight;
    static float ambientIntensity;
    /// Exponential-squared distance fog: visibility = exp(-(density × distance)²).
    static bool fog;
    static Color fogColor;
    /// Per metre; 0.01 hides things a few hundred metres away.
    static float fogDensity;
    /// The main (sun) light, when the scene names one (see Light::main()).
    static Ref<Light> sun;

    /// The sky material in force (skybox, or a default sky when none is set).
    static const Material& sky();
    /// Back to the defaults (run by every new runtime): no skybox, a cool grey-blue ambient of
    /// intensity 1, fog off (light grey, 0.01 per metre), no named sun.
    static void Reset();
};

}  // namespace engine
