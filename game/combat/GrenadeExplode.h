#pragma once
// GrenadeExplode: the fuse and blast of a thrown grenade. FUSE_TIME seconds after the grenade is
// set up it explodes (the Explosion blast) and the grenade object is destroyed.

#include "game/combat/Explosion.h"

namespace game {

class GrenadeExplode : public Explosion {
  public:
    /// Seconds from set-up to the blast.
    static constexpr float FUSE_TIME = 3.0f;

    /// The Explosion blast, then the grenade object goes.
    void Explode() override;

  protected:
    /// Lights the fuse.
    void Start() override;
};

}  // namespace game
