#pragma once
// DamagerVehicle: the damager of a car, on a child of its VehicleBody. It hurts only while the car
// is driven (by the player: source Player; by traffic: source NPC) and moving, and never the car's
// own body.

#include "engine/core/Ref.h"
#include "game/combat/Damager.h"

namespace game {

class VehicleBody;

class DamagerVehicle : public Damager {
  public:
    /// The VehicleBody on the parent, found at set-up.
    engine::Ref<VehicleBody> vehicleBody;

    /// Re-derives source from the car's state: Player → Player, NPC → NPC; a free car keeps the
    /// source set on the object.
    void SetSource();
    /// The car's VehicleController (on the body's parent) has a speed of about 0; true when the car
    /// has no controller.
    bool Stopping() const;

    /// The Damager handling, only for colliders other than the car's own body, while the car is
    /// driven and not stopping.
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void Awake() override;
};

}  // namespace game
