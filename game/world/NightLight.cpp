/*
 * Switches the group's objects together, skipping empty references. IsOn looks only at the first
 * entry, so an empty group reads as off.
 */
#include "game/world/NightLight.h"

namespace game {

bool NightLight::IsOn() const {
    return !lights.empty() && lights.front() && lights.front()->activeSelf();
}

void NightLight::Show(bool on) const {
    for (const engine::Ref<engine::GameObject>& light : lights) {
        if (light) {
            light->SetActive(on);
        }
    }
}

}  // namespace game
