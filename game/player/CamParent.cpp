/*
 * Rebuilds the rig's stored angles from its current rotation and shows them in the inspector.
 */
#include "game/player/CamParent.h"

#include "engine/core/Inspector.h"
#include "engine/core/Transform.h"

namespace game {

void CamParent::ResetRoteuler() {
    const engine::Vector3 euler = transform().eulerAngles();
    // A reading of 350 becomes -10; left at 350, the pitch clamp would throw it to maxAngle.
    const float pitch = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    roteuler = {pitch, euler.y, 0.0f};
}

void CamParent::Inspect(engine::Inspector& out) const {
    out.Field("roteuler", roteuler);
}

}  // namespace game
