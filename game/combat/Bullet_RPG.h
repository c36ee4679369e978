#pragma once
// Bullet_RPG: a rocket. The same object carries an Explosion. Its collider is off in the template and
// switched on ARM_TIME seconds after creation, so the rocket passes through whatever it meets at the
// launcher; once armed, its first contact is hit directly (the Bullet handling) and then the rocket
// explodes. It has no range limit and lives at most LIFE_TIME_RPG seconds.

#include "game/combat/Bullet.h"

namespace game {

class Bullet_RPG : public Bullet {
  public:
    /// Seconds after creation before the rocket can touch anything.
    static constexpr float ARM_TIME = 0.2f;
    /// Seconds a rocket lives whatever happens.
    static constexpr float LIFE_TIME_RPG = 15.0f;

    /// Switches the rocket's collider on.
    void ActivateCol();

    /// The Bullet handling of the contact, then Explode() of the Explosion on this object.
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    /// Replaces the Bullet set-up (range stays 0): arming after ARM_TIME, destruction after
    /// LIFE_TIME_RPG.
    void Start() override;
};

}  // namespace game
