#pragma once
// CarSE: the engine sound of a car, on its body. Every frame it sets the volume of the body's first
// audio source by who drives: silent parked, a steady hum for moving traffic (silent while it
// waits), and for the player's car in proportion to the speed, full at the top forward speed.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class NPCarController;
class PlayerCarController;
class VehicleBody;
class VehicleStatus;

class CarSE : public engine::Behaviour {
  public:
    /// Volume at the player's full forward speed, and of a moving traffic car (0..1).
    float maxVol_drive_Player = 1.0f;
    float maxVol_drive_NPC = 0.5f;

    /// Taken from the body at start.
    engine::Ref<engine::AudioSource> aud_drive;
    engine::Ref<engine::AudioSource> aud_idle;
    engine::Ref<VehicleBody> vehicleBody;
    engine::Ref<VehicleStatus> vehicleStatus;
    /// Found on the body's parent the first time the body is driven by the player.
    engine::Ref<PlayerCarController> pcc;
    /// Found on the body's parent at start when the body is traffic.
    engine::Ref<NPCarController> npcarController;

  protected:
    void Start() override;
    void Update() override;

  private:
    float Volume();
};

}  // namespace game
