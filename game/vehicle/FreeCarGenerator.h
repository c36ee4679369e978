#pragma once
// FreeCarGenerator: a parked-car spot. Its car stays as the template made it (Free, boardable); the
// spot removes itself at its start.

#include "game/vehicle/CarGenerator.h"

namespace game {

class FreeCarGenerator : public CarGenerator {
  protected:
    void Start() override;
};

}  // namespace game
