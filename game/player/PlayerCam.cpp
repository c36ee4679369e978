/*
 * Places the camera each frame either on an obstruction between the player and the chosen anchor,
 * or a step closer to that anchor. The ray reaches no further than rayLength, which starts at 0,
 * so SetRayLength has to run first; CamParent_Player does this in its Start. A blocked camera gets
 * a world position, while the glide works in local coordinates and so follows the pivot's turns.
 */
#include "game/player/PlayerCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/combat/EquipWeapon.h"
#include "game/player/PlayerController.h"

namespace game {

using engine::Vector3;

namespace {
/// Colliders that never pull the camera in: people and the player's own body.
bool IsPersonTag(const engine::GameObject& object) {
    return object.CompareTag("Player") || object.CompareTag("Head") || object.CompareTag("NPC");
}
}  // namespace

void PlayerCam::SetRayLength() {
    // The camera's place at the time of this call fixes the reach of the ray, for the aim anchor
    // as well.
    rayLength = Vector3::Distance(transform().position(), NormalRayOrigin());
}

Vector3 PlayerCam::NormalRayOrigin() const {
    return playerController->transform().position() + Vector3{0.0f, rayOffsetY, 0.0f};
}

bool PlayerCam::Aiming() const {
    return playerEquipWeapon && playerEquipWeapon->aiming;
}

void PlayerCam::LateUpdate() {
    if (!playerController) {
        // The player was destroyed: there is no one left to keep in view, so no obstruction ray.
        GlideTo(*camPos_Normal);
        return;
    }
    const bool aiming = Aiming();
    const engine::Transform& anchor = aiming ? *camPos_Aim : *camPos_Normal;
    const Vector3 origin = aiming ? aimCamTargetInPlayer->position() : NormalRayOrigin();
    const Vector3 direction = (anchor.position() - origin).normalized();

    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, direction, hit, rayLength, layerMask) &&
        !IsPersonTag(hit.collider->gameObject())) {
        transform().SetPosition(hit.point);
        return;
    }
    GlideTo(anchor);
}

void PlayerCam::GlideTo(const engine::Transform& anchor) {
    // A frame of 0.02 s gives a factor of 0.2, so the camera covers a fifth of the remaining
    // distance.
    transform().SetLocalPosition(Vector3::Lerp(transform().localPosition(), anchor.localPosition(),
                                               GLIDE_RATE * engine::Time::deltaTime));
}

}  // namespace game
