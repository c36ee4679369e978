/*
 * Each late update adds the stick's deflection, scaled by frame time, to yaw and pitch, then sets
 * the camera back from a focus point above the target.
 */
#include "game/demo/DemoOrbitCamera.h"

#include "engine/core/Inspector.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

void DemoOrbitCamera::LateUpdate() {
    if (camStick) {
        const engine::Vector2 turn = camStick->Direction();
        // Yaw wraps where pitch clamps: 350 degrees plus a turn of 20 becomes 10.
        yaw = engine::Mathf::Repeat(yaw + turn.x * turnRate * engine::Time::deltaTime, 360.0f);
        pitch = engine::Mathf::Clamp(pitch - turn.y * turnRate * engine::Time::deltaTime, minPitch, maxPitch);
    }
    const engine::Vector3 focus =
        (target ? target->position() : engine::Vector3::zero) + engine::Vector3::up * height;
    const engine::Quaternion orbit = engine::Quaternion::Euler(pitch, yaw, 0.0f);
    // Stepping back along the orbit's own forward axis keeps the focus point centred.
    transform().SetPositionAndRotation(focus - orbit * engine::Vector3::forward * distance, orbit);
}

void DemoOrbitCamera::Inspect(engine::Inspector& out) const {
    out.Field("yaw", yaw);
    out.Field("pitch", pitch);
}

}  // namespace game
