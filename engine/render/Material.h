#pragma once
// Material: how a surface looks. Data only; the front end turns it into shader inputs.
//
// Materials are assets: a JSON record at assets/<path>.json read through Resources::Load<Material>,
// or a code-made one registered with Resources::Register<Material>. A material used as the scene's
// sky (RenderSettings::skybox) supplies the three sky gradient colours instead of a surface colour.
//
//   { "color": "#8AA0B4", "emissionColor": [1, 0.9, 0.6], "emissionIntensity": 2 }

#include <string>

#include "engine/core/JsonReader.h"
#include "engine/math/Color.h"

namespace engine {

class Material {
  public:
    /// Albedo; alpha below 1 draws the surface blended.
    Color color = Color::white;
    /// Light the surface gives off by itself (night lamps, lit windows), multiplied by the intensity.
    Color emissionColor = Color::black;
    /// Multiplier of emissionColor, 0 or more; 0 means no emission.
    float emissionIntensity = 0.0f;
    /// Name of a picture asset drawn over the colour; empty: none.
    std::string texture;

    // --- Sky gradient (used when this material is the skybox) ---
    /// Colour straight up.
    Color skyTop{0.25f, 0.45f, 0.80f, 1.0f};
    /// Colour at the horizon.
    Color skyHorizon{0.70f, 0.80f, 0.90f, 1.0f};
    /// Colour straight down (below the horizon).
    Color skyBottom{0.35f, 0.35f, 0.38f, 1.0f};

    Material() = default;
    explicit Material(Color albedo) : color(albedo) {}

    /// Emission as it reaches the screen: emissionColor × emissionIntensity (alpha 1).
    Color emission() const { return (emissionColor * emissionIntensity).WithAlpha(1.0f); }
    bool isEmissive() const { return emissionIntensity > 0.0f && emissionColor.maxColorComponent() > 0.0f; }

    /// Reads the optional fields above; a negative emissionIntensity is an error.
    void Read(const JsonReader& r);
};

}  // namespace engine
