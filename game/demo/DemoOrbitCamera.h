#pragma once
// Keeps its camera on an orbit around `target`, turned by the camera stick: x turns around the
// target, y tilts between the pitch limits.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Joystick.h"

namespace game {

class DemoOrbitCamera : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Joystick> camStick;
    float yaw = 0.0f;         // degrees, 0 looks along +z
    float pitch = 22.0f;      // degrees down
    float distance = 9.0f;    // metres from the target
    float height = 1.2f;      // metres above the target's origin that the camera looks at
    float turnRate = 120.0f;  // degrees per second at full deflection
    float minPitch = 5.0f, maxPitch = 70.0f;

    void LateUpdate() override;
    void Inspect(engine::Inspector& out) const override;
};

}  // namespace game
