#pragma once
// CharaInVehicle: the driver figure of a driven car, on the figure's root (template
// "CharaVehicle/CharaVehicle_City", whose child is a character body). At its start it sits in the
// seat of the body it was attached to, holds the wheel with both hands and picks its look: the
// player's stored character and colour in the player's car, a random person in traffic.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CharaAppear;
class VehicleBody;

class CharaInVehicle : public engine::Component {
  public:
    /// The body the figure sits in (found on its parent at start).
    engine::Ref<VehicleBody> vehicleBody;
    /// The figure's appearance table (on the body child; set by the template).
    engine::Ref<CharaAppear> charaAppear;

  protected:
    void Start() override;

  private:
    void SitDown();
    void SetAppear();
};

}  // namespace game
