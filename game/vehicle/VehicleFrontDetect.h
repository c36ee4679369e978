#pragma once
// VehicleFrontDetect: the trigger volume at the front of a car, kept only on traffic. Running up
// behind another traffic car drops this car to two thirds of that car's speed and draws a fresh
// cruising speed RESET_SECONDS later; a parked or abandoned car ahead stops it for good; the car the
// player drives is ignored (traffic never yields to the player).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class NPCarController;
class VehicleBody;

class VehicleFrontDetect : public engine::Behaviour {
  public:
    /// Seconds after slowing behind a car until a new cruising speed is drawn.
    static constexpr float RESET_SECONDS = 20.0f;

    /// Found at start: the body on the parent, the controller on the body's parent.
    engine::Ref<VehicleBody> vehicleBody;
    engine::Ref<NPCarController> npCarController;

    /// The controller's SetSpeed.
    void ResetSpeed();

    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void Start() override;
};

}  // namespace game
