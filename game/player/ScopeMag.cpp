/*
 * Converts the slider position into a remembered field of view, which ScopeIn puts on the camera
 * and ScopeOut replaces without forgetting it.
 */
#include "game/player/ScopeMag.h"

#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"

namespace game {

void ScopeMag::Start() {
    currentScopeFOV = SCOPE_FOV_LOWEST;
    if (slider) {
        slider->SetValueWithoutNotify(0.0f);
    }
}

void ScopeMag::ValueChange() {
    const float value = slider ? slider->value() : 0.0f;
    // With 15 and 3 degrees, a slider at 0.5 gives 15 - 12 * 0.5 = 9.
    currentScopeFOV = SCOPE_FOV_LOWEST - (SCOPE_FOV_LOWEST - SCOPE_FOV_HIGHEST) * value;
    playerCam->fieldOfView = currentScopeFOV;
}

void ScopeMag::ScopeIn() {
    playerCam->fieldOfView = currentScopeFOV;
}

void ScopeMag::ScopeOut() {
    playerCam->fieldOfView = NORMAL_FOV;
}

}  // namespace game
