#pragma once
// Bullet_Ketchup: a ketchup blob sprayed by the flying burger (its shooter moves it). It flies on
// through any object that carries a BurgerCtrl; on touching anything else it deals its damage by the
// Damager rule and destroys itself.

#include "game/combat/Damager.h"

namespace game {

class Bullet_Ketchup : public Damager {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    bool hit_ = false;
};

}  // namespace game
