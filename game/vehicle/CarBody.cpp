#include "game/vehicle/CarBody.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/combat/DamagerVehicle.h"

namespace game {

void CarBody::SetState_Free() {
    VehicleBody::SetState_Free();
    SetVolumes(true, false);
}

void CarBody::SetState_Player() {
    VehicleBody::SetState_Player();
    SetVolumes(false, false);
}

void CarBody::SetState_NPC() {
    VehicleBody::SetState_NPC();
    SetVolumes(false, true);
}

void CarBody::SetVolumes(bool getIn, bool ceiling) {
    col_getIn->SetActive(getIn);
    col_ceiling->SetActive(ceiling);
    // Whoever drives now is the one the bumper's hits are counted against.
    if (auto* damager = GetComponentInChildren<DamagerVehicle>(true)) {
        damager->SetSource();
    }
}

void CarBody::SpinWheels(float degrees) {
    // Every wheel turns by the same amount about its own axle: work the turn out once.
    const engine::Quaternion turn = engine::Quaternion::Euler(degrees, 0.0f, 0.0f);
    for (const engine::Ref<engine::Transform>& wheel : wheels) {
        wheel->SetLocalRotation(wheel->localRotation() * turn);
    }
}

void CarBody::SteerWheels(float yaw, int count) {
    const int n = static_cast<int>(frontWheelParents.size());
    const int steered = count < 0 ? n : std::min(count, n);
    for (int i = 0; i < steered; ++i) {
        frontWheelParents[static_cast<std::size_t>(i)]->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    }
}

}  // namespace game
