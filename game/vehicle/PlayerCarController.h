#pragma once
// PlayerCarController: moves the car the player drives. One per play scene, hidden except while the
// player drives; while shown it carries the car body and the hidden player figure as children and
// collides them with the world through its own capsule.
//
// Speed units: the car's speeds (currentSpeed, accelSpeed per second, the limits of its
// VehicleStatus, the coasting loss COAST_DECEL) are in "drive units", where SPEED_UNIT_SECONDS ×
// speed is metres per second: 60 units are 1 m/s. Distance per second depends on the speed only,
// never on the frame rate.
//
// Each frame: the pedals change the speed (a pedal against the motion works reversePower times
// harder; with no pedal the car coasts to rest), the speed is clamped to the car's limits, the
// capsule moves (with gravity) along its forward, the stick turns the car while it moves (reversed
// when reversing), the front wheels follow the stick, and the wheels spin with the speed.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/vehicle/VehicleController.h"

namespace engine {
class CharacterController;
class Joystick;
}  // namespace engine

namespace game {

class CarBody;
class VehicleStatus;

class PlayerCarController : public VehicleController {
  public:
    /// Seconds that turn a drive unit into metres per second.
    static constexpr float SPEED_UNIT_SECONDS = 1.0f / 60.0f;
    /// Speed lost per second with no pedal held, drive units per second.
    static constexpr float COAST_DECEL = 100.0f;
    /// Yaw of the steered wheels at full stick, degrees.
    static constexpr float WHEEL_STEER_MAX = 35.0f;
    /// Layer of the controller's capsule and of the driven body's solid colliders; it ignores itself,
    /// so the capsule never stops on the car it carries.
    static constexpr int DRIVEN_LAYER = 15;
    static constexpr const char* DRIVEN_LAYER_NAME = "DrivenVehicle";

    // --- Set by the scene ---
    /// The player figure, carried in the seat.
    engine::Ref<engine::Transform> player;
    /// The on-foot camera rig.
    engine::Ref<engine::Transform> playerCamParent;
    /// The steering stick; its horizontal axis (-1..1) steers.
    engine::Ref<engine::Joystick> dirStick;
    /// Speed gained or lost per second on a pedal, drive units per second.
    float accelSpeed = 400.0f;
    /// Multiplier of accelSpeed when a pedal works against the current direction.
    int reversePower = 3;
    /// Wheel spin, degrees per second per drive unit of speed.
    float wheelSpeedFactor = 1.0f;

    // --- State ---
    engine::Ref<engine::CharacterController> cc;
    engine::Ref<CarBody> carBody;
    engine::Ref<VehicleStatus> vehicleStatus;
    bool acceling = false;
    bool braking = false;

    /// Shows the controller, takes `body`'s place and carries it and the player in the seat.
    void Activate(engine::Transform& body);
    /// Speed and pedals reset; the body and the player stay where they are in the world; hidden.
    void Deactivate();
    void AccelDown() { acceling = true; }
    void AccelUp() { acceling = false; }
    void BrakeDown() { braking = true; }
    void BrakeUp() { braking = false; }
    /// currentSpeed 0 and both pedals up.
    void Reset();

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ChangeSpeed(float dt);
    void Steer(float h, float dt);
    void SetBodyLayer(int layer);
    /// The layer the body's solid colliders had before Activate.
    int bodyLayer_ = 0;
};

}  // namespace game
