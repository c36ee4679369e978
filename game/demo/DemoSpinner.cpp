/*
 * Scales the turn by frame time, so the default 45 degrees per second gives 0.75 degrees in a
 * frame of 1/60 second.
 */
#include "game/demo/DemoSpinner.h"

#include "engine/core/Inspector.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void DemoSpinner::Update() {
    transform().Rotate({0.0f, degreesPerSecond * engine::Time::deltaTime, 0.0f});
}

void DemoSpinner::Inspect(engine::Inspector& out) const {
    out.Field("degreesPerSecond", degreesPerSecond);
    out.Field("yaw", transform().eulerAngles().y);
}

}  // namespace game
