/*
 * Fills a material from a JSON record, then checks the emission multiplier.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::Read(const JsonReader& r) {
    r.Optional("color", color);
    r.Optional("emissionColor", emissionColor);
    r.Optional("emissionIntensity", emissionIntensity);
    r.Optional("texture", texture);
    r.Optional("skyTop", skyTop);
    r.Optional("skyHorizon", skyHorizon);
    r.Optional("skyBottom", skyBottom);
    // Tested after the reads; 0 passes, while -0.5 is reported against its field.
    if (emissionIntensity < 0.0f) {
        r.Fail("emissionIntensity", "must be 0 or more");
    }
}

}  // namespace engine
