/*
 * Picks the scene's main light and keeps the RenderWorld's list of lights current as they are
 * enabled and disabled. main() searches that list only when the configured sun is missing or
 * inactive.
 */
#include "engine/render/Light.h"

#include "engine/core/Inspector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Light* Light::main() {
    if (Light* sun = RenderSettings::sun.get(); sun && sun->isActiveAndEnabled()) {
        return sun;
    }
    Light* best = nullptr;
    for (Light* light : RenderWorld::Current().lights()) {
        // Point lights are skipped; intensities 0.5, 1, 1 pick the second light, as an equal one
        // does not replace it.
        if (light->type == Type::Directional && (!best || light->intensity > best->intensity)) {
            best = light;
        }
    }
    return best;
}

void Light::Inspect(Inspector& out) const {
    out.Field("type", type == Type::Directional ? "Directional" : "Point");
    out.Field("intensity", intensity);
    out.Field("color", color.ToHex());
}

void Light::OnEnable() {
    RenderWorld::Current().Add(*this);
}

void Light::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find()) {
        world->Remove(*this);
    }
}

}  // namespace engine
