/*
 * Frees the wreck's parts, keeping their world poses, then explodes.
 */
#include "game/vehicle/VehicleBody_Dead.h"

#include "engine/core/Random.h"

namespace game {

void VehicleBody_Dead::Start() {
    for (const engine::Ref<engine::Transform>& part : parts) {
        part->SetParent(nullptr, true);
    }
    Explode();
}

// With u1 and u2 both 1 the offset is about 1.41 long, the greatest possible.
engine::Vector3 VehicleBody_Dead::GetExplosionCenterOffset() const {
    const float u1 = GetRandom();
    const float u2 = GetRandom();
    return transform().forward() * u1 + transform().right() * u2;
}

float VehicleBody_Dead::GetRandom() {
    return engine::Random::Range(-1.0f, 1.0f);
}

}  // namespace game
