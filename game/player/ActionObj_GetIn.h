#pragma once
// ActionObj_GetIn: the boarding spot of a car, on the car body's boarding volume (the body is the
// spot's parent). Entering it offers "Get in" and tells the boarding switch which car is at hand;
// leaving it forgets that car again. Pressing the button boards this spot's car.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/player/ActionObj.h"

namespace game {

class ControlSwitch;

class ActionObj_GetIn : public ActionObj {
  public:
    ActionObj_GetIn() { type = Type::GetInVehicle; }

    /// The car: the spot's parent, taken at set-up.
    engine::Ref<engine::GameObject> vehicle;

    /// The base entry, then the entering player's boarding switch holds this spot's car.
    void EnterPlayer(engine::Collider& other) override;
    /// The base exit, then the switch forgets the car (when it is still this spot's).
    void ExitPlayer(engine::Collider& other) override;
    /// Makes this spot's car the one at hand (the spot the button offers wins over an overlapping
    /// one left since), then ActionBtn::GetInVehicle.
    void Act(ActionBtn& btn) override;

  protected:
    void Awake() override;

  private:
    static ControlSwitch* SwitchOf(engine::Collider& other);
};

}  // namespace game
