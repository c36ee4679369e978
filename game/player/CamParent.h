#pragma once
// CamParent: the base of the camera rigs (on foot and in a vehicle). The rig is a pivot object that
// turns under the camera stick; it keeps its own pitch and yaw in `roteuler` and writes them to its
// transform, so the angles never drift through a read-back of the rotation.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Joystick;
}

namespace game {

class CamParent : public engine::Behaviour {
  public:
    /// The camera drag stick (wired by the play scene; no stick reads as released).
    engine::Ref<engine::Joystick> rightJoystick;
    /// The rig's own pitch (x), yaw (y) and roll (z, always 0), degrees.
    engine::Vector3 roteuler;
    /// Pitch limits, degrees (positive looks down).
    float minAngle = -30.0f;
    float maxAngle = 60.0f;
    /// Pitch and yaw speeds at full stick deflection, degrees per second.
    float speed_v = 120.0f;
    float speed_h = 180.0f;

    /// Re-reads roteuler from the rig's rotation: pitch brought into -180..180, yaw as it reads, roll 0.
    void ResetRoteuler();

    void Inspect(engine::Inspector& out) const override;
};

}  // namespace game
