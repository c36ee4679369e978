#pragma once
// VehicleBody_Dead: the burnt-out wreck that replaces a destroyed car (tag "DeadVehicle"). At its
// start its loose parts fall away as bodies of their own, then it explodes once, its blast centred
// a little off the wreck each time, so it can set off a car standing next to it.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/combat/Explosion.h"

namespace game {

class VehicleBody_Dead : public Explosion {
  public:
    /// The wreck's loose pieces (children as built, each with its own rigid body).
    std::vector<engine::Ref<engine::Transform>> parts;

    /// forward × u1 + right × u2, with u1 and u2 from GetRandom.
    engine::Vector3 GetExplosionCenterOffset() const override;
    /// Uniform in -1..1.
    static float GetRandom();

  protected:
    void Start() override;
};

}  // namespace game
