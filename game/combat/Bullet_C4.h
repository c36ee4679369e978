#pragma once
// Bullet_C4: a placed remote bomb. The bomb object also carries a rigid body, a trigger collider and
// an Explosion; it falls from where it was put down until its trigger first touches something, then
// stops there: the collider becomes solid and the body kinematic. On a car's body or a person it
// also becomes their child and rides along. The player's own colliders and heads never stop it.
// It waits for C4Manager::Blast; when the bomb object goes away (blown, or with what it sticks to) it
// leaves the manager's list.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class C4Manager;

class Bullet_C4 : public engine::Behaviour {
  public:
    /// The bomb has stopped; later contacts change nothing.
    bool sticked = false;
    /// The manager that holds the bomb (set by C4Manager::Add).
    engine::Ref<C4Manager> c4Manager;

    void OnTriggerEnter(engine::Collider& other) override;

    void Inspect(engine::Inspector& out) const override;

  protected:
    /// Leaves the manager's list.
    void OnDestroy() override;

  private:
    /// Whether the bomb rides along with what `other` belongs to (a car's body, a person).
    static bool IsStickTarget(const engine::Collider& other);
};

}  // namespace game
