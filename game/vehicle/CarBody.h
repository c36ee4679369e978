#pragma once
// CarBody: a car's VehicleBody with wheels and a roof. The boarding trigger is on only while the car
// is Free; the roof volume (tag "CarCeiling", which lets the player ride on top) only while it is
// traffic.

#include <vector>

#include "game/vehicle/VehicleBody.h"

namespace game {

class CarBody : public VehicleBody {
  public:
    /// Every wheel; spun about its own x axis while the car moves.
    std::vector<engine::Ref<engine::Transform>> wheels;
    /// The steered wheel mounts (the player's car steers the first two, traffic all of them).
    std::vector<engine::Ref<engine::Transform>> frontWheelParents;
    /// The roof volume.
    engine::Ref<engine::GameObject> col_ceiling;

    void SetState_Free() override;
    void SetState_Player() override;
    void SetState_NPC() override;

    /// Turns every wheel about its x axis by `degrees`.
    void SpinWheels(float degrees);
    /// Sets the local yaw of the first `count` front wheel mounts (all when count < 0), degrees.
    void SteerWheels(float yaw, int count = -1);

  private:
    void SetVolumes(bool getIn, bool ceiling);
};

}  // namespace game
