/*
 * Moves the camera sideways each frame between Show and FinishMoving.
 */
#include "game/mission/ClearCam_Front.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ClearCam_Front::Show() {
    initPos = transform().localPosition();
    gameObject().SetActive(true);
    moving = true;
}

void ClearCam_Front::Hide() {
    // Undoes the drift; without this the next Show would store the drifted place as the start.
    transform().SetLocalPosition(initPos);
    gameObject().SetActive(false);
}

void ClearCam_Front::Update() {
    if (moving) {
        transform().Translate(engine::Vector3::right * (moveSpeed * engine::Time::deltaTime));
    }
}

}  // namespace game
