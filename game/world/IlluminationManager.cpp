/*
 * Collects the scene's NightLight objects once in Awake and forwards On and Off to each. Lights
 * created later are not in the list, and references that have become empty are skipped.
 */
#include "game/world/IlluminationManager.h"

#include "engine/core/Runtime.h"
#include "game/world/NightLight.h"

namespace game {

void IlluminationManager::Awake() {
    nightLights.clear();
    for (NightLight* light : engine::FindObjectsOfType<NightLight>()) {
        nightLights.emplace_back(light);
    }
}

void IlluminationManager::On() const {
    for (const engine::Ref<NightLight>& light : nightLights) {
        if (light) {
            light->On();
        }
    }
}

void IlluminationManager::Off() const {
    for (const engine::Ref<NightLight>& light : nightLights) {
        if (light) {
            light->Off();
        }
    }
}

}  // namespace game
