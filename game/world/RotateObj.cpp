/*
 * Turns the object a little each frame by speed times frame time: 90 degrees per second over a
 * 0.02 s frame gives 1.8 degrees.
 */
#include "game/world/RotateObj.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void RotateObj::Update() {
    const float step = rotSpeed * engine::Time::deltaTime;
    engine::Vector3 euler;
    if (axis == Axis::X) {
        euler.x = step;
    } else if (axis == Axis::Y) {
        euler.y = step;
    } else {
        euler.z = step;
    }
    transform().Rotate(euler);
}

}  // namespace game
