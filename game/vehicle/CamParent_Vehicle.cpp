/*
 * Moves and turns the driving camera's pivot between Activate and Deactivate. Each LateUpdate
 * first follows the car, then lets the stick turn the rig, and only with the stick at rest lets it
 * swing behind the car. Both paths share roteuler, the held angles.
 */
#include "game/vehicle/CamParent_Vehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Joystick.h"
#include "game/vehicle/PlayerCarController.h"

namespace game {

using engine::Mathf;

void CamParent_Vehicle::Activate(engine::Transform& car) {
    riding = true;
    target = car;
    gameObject().SetActive(true);
    transform().SetPosition(car.position());
    if (playerCamParent) {
        transform().SetRotation(playerCamParent->rotation());
    }
    ResetRoteuler();
}

void CamParent_Vehicle::Deactivate() {
    riding = false;
    gameObject().SetActive(false);
}

void CamParent_Vehicle::LateUpdate() {
    if (!riding) {
        return;
    }
    transform().SetPosition(target->position());
    if (!StickRotating()) {
        StickStoping();
    }
}

bool CamParent_Vehicle::StickRotating() {
    const float h = rightJoystick ? rightJoystick->Horizontal() : 0.0f;
    const float v = rightJoystick ? rightJoystick->Vertical() : 0.0f;
    if (Mathf::Approximately(h, 0.0f) && Mathf::Approximately(v, 0.0f)) {
        return false;
    }
    const float dt = engine::Time::deltaTime;
    // Pushing the stick up lowers the pitch angle: with v at 1, speed_v at 100 and a 0.02 s frame
    // it drops by 2 degrees, then is held within minAngle and maxAngle. Yaw has no limit.
    roteuler.x = Mathf::Clamp(roteuler.x - v * dt * speed_v, minAngle, maxAngle);
    roteuler.y = roteuler.y + h * dt * speed_h;
    roteuler.z = 0.0f;
    transform().SetLocalEulerAngles(roteuler);
    return true;
}

void CamParent_Vehicle::StickStoping() {
    // Keeps the held angles in step while the stick rests, so the next stick turn does not jump
    // back to where the last one ended.
    ResetRoteuler();
    if (Mathf::Approximately(pcc->currentSpeed, 0.0f)) {
        return;
    }
    // Taken before the swing, because the Slerp also blends in the car's own pitch and roll.
    const float pitch = transform().localEulerAngles().x;
    // A 0.02 s frame gives a factor of 0.04, so the rig covers 4% of the remaining turn and slows
    // as it closes in.
    const engine::Quaternion swung = engine::Quaternion::Slerp(transform().rotation(), target->rotation(),
                                                               FOLLOW_RATE * engine::Time::deltaTime);
    transform().SetRotation(swung);
    transform().SetRotation(engine::Quaternion::Euler(pitch, transform().localEulerAngles().y, 0.0f));
}

}  // namespace game
