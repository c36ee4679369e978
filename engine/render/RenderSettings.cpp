/*
 * Holds the scene-wide look in static members and puts the defaults back through a registered
 * reset.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/StaticReset.h"

namespace engine {

// These starting values repeat those in Reset(); change both together, or the first state will
// differ from a reset one.
std::shared_ptr<const Material> RenderSettings::skybox;
Color RenderSettings::ambientLight{0.45f, 0.48f, 0.55f, 1.0f};
float RenderSettings::ambientIntensity = 1.0f;
bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.70f, 0.75f, 0.80f, 1.0f};
float RenderSettings::fogDensity = 0.01f;
Ref<Light> RenderSettings::sun;

namespace {
const StaticReset kResetRenderSettings([] { RenderSettings::Reset(); });
}  // namespace

const Material& RenderSettings::sky() {
    // Built once and kept, so the returned reference stays valid when no skybox is set.
    static const Material kDefaultSky;
    return skybox ? *skybox : kDefaultSky;
}

void RenderSettings::Reset() {
    skybox.reset();
    ambientLight = {0.45f, 0.48f, 0.55f, 1.0f};
    ambientIntensity = 1.0f;
    fog = false;
    fogColor = {0.70f, 0.75f, 0.80f, 1.0f};
    fogDensity = 0.01f;
    sun.reset();
}

}  // namespace engine
