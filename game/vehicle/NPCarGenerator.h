#pragma once
// NPCarGenerator: the generator of a traffic holder (template "Cars/NPCarHolder"). Init builds the
// car under the holder, puts its body into traffic (a random driver, the roof on, no boarding) and
// hands it to the holder's NPCarController.

#include "engine/core/Ref.h"
#include "game/vehicle/CarGenerator.h"

namespace game {

class CarBody;

class NPCarGenerator : public CarGenerator {
  public:
    engine::Ref<CarBody> carBody;

    void Init() override;
    CarBody* GetBody() const { return carBody.get(); }
};

}  // namespace game
