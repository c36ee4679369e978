/*
 * Turns floating labels by copying a camera's rotation, which keeps them parallel to the screen
 * wherever they stand, instead of aiming each at the camera's position.
 */
#include "game/ui/WorldSpaceCanvas.h"

#include "engine/core/Runtime.h"

namespace game {

void WorldSpaceCanvas::Awake() {
    if (!assetContainer) {
        assetContainer = engine::FindObjectOfType<AssetContainer>();
    }
    if (!assetContainer) {
        return;
    }
    if (assetContainer->playerCam) {
        playerCam = assetContainer->playerCam->transform();
    }
    if (assetContainer->vehicleCam) {
        vehicleCam = assetContainer->vehicleCam->transform();
    }
}

void WorldSpaceCanvas::Update() {
    // activeInHierarchy is also false when a parent of the camera is switched off, so that case
    // falls through to the vehicle camera.
    if (playerCam && playerCam->gameObject().activeInHierarchy()) {
        transform().SetRotation(playerCam->rotation());
    } else if (vehicleCam) {
        transform().SetRotation(vehicleCam->rotation());
    }
}

}  // namespace game
