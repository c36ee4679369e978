#pragma once
// Bullet_Shotgun: a shotgun shell, the holder of its pellets. The pellets are Bullets that are
// children of the shell in its template (their count, placement and spread are template data); at
// set-up each takes the shell's source and shooter and, when it has one, its playerPos, and from then on
// lives, flies, ranges and hits as a bullet of its own, so each pellet that reaches a head doubles its own
// damage. The shell itself has no collider and does not move (speed 0).

#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/Bullet.h"

namespace game {

class Bullet_Shotgun : public Bullet {
  public:
    /// The pellets (children of the shell, set by the template).
    std::vector<engine::Ref<Bullet>> childBullets;

  protected:
    /// The Bullet set-up, then the shooter handed to every pellet.
    void Start() override;
};

}  // namespace game
