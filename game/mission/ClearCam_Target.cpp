/*
 * Places the camera on the player's side of the target, using the mission's own distance if it has
 * one.
 */
#include "game/mission/ClearCam_Target.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ActManager.h"
#include "game/mission/MD_Act.h"

namespace game {

using engine::Vector3;

void ClearCam_Target::Show(const Vector3& targetPos) {
    gameObject().SetActive(true);
    engine::Transform& t = transform();
    // GetPlayerDir measures from the camera's own position, so the camera must stand on the target
    // before the direction is taken.
    t.SetPosition(targetPos);
    t.SetPosition(targetPos + GetPlayerDir() * GetDistance() + Vector3(0.0f, defaultPosY, 0.0f));
    t.LookAt(targetPos);
    // Only the heading of LookAt is kept; the pitch is replaced by defaultRotX and the roll by 0.
    t.SetLocalRotation(engine::Quaternion::Euler(defaultRotX, t.localEulerAngles().y, 0.0f));
}

void ClearCam_Target::Hide() {
    gameObject().SetActive(false);
}

Vector3 ClearCam_Target::GetPlayerDir() const {
    const Vector3 cam = transform().position();
    const Vector3 p = player->position();
    // Taking the camera's height for the player keeps the direction level.
    return (Vector3(p.x, cam.y, p.z) - cam).normalized();
}

float ClearCam_Target::GetDistance() const {
    auto act = TransMethod::GetMDAct(actManager->currentID);
    if (!act || engine::Mathf::Approximately(act->distance_clearCamTarget, 0.0f)) {
        return defaultDistance;
    }
    return act->distance_clearCamTarget;
}

}  // namespace game
