#pragma once
// NPCarController: the driver of a traffic car, on the traffic holder (the car body is its child).
// Speeds here are metres per second. At start it draws a cruising speed from its car's range. Each
// car waypoint it reaches (its target, or any while it has none) gives it the waypoint's random next
// waypoint; each physics step it slides straight toward the target while its heading turns after
// it, and, while moving, spins its wheels and steers its front wheels into the turn. Without a target
// it stands. The holder's own small trigger-receiving collider is what reaches waypoints.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/vehicle/VehicleController.h"

namespace game {

class CarBody;
class VehicleStatus;

class NPCarController : public VehicleController {
  public:
    /// Wheel spin while moving, degrees per second (whatever the speed).
    static constexpr float WHEEL_SPIN_SPEED = 500.0f;
    /// Yaw of the steered wheels per degree of heading error (opposite sign).
    static constexpr float WHEEL_STEER_FACTOR = 0.5f;

    /// The car waypoint being driven to, or none.
    engine::Ref<engine::Transform> target;
    /// Heading slerp factor per second.
    float speed_rot = 1.0f;
    /// Given by the generator.
    engine::Ref<CarBody> carBody;
    /// Taken from the body at start.
    engine::Ref<VehicleStatus> vehicleStatus;

    /// Draws a new cruising speed, uniform in the car's traffic range.
    void SetSpeed();

    void OnTriggerEnter(engine::Collider& other) override;
    void Inspect(engine::Inspector& out) const override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Drive(float dt);
};

}  // namespace game
