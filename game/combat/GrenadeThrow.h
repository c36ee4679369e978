#pragma once
// GrenadeThrow: launches a grenade on the ballistic arc that lands on impactPos. The grenade object
// also carries a rigid body; at set-up the body is given the launch velocity as an impulse
// (velocity × mass). A point that cannot be reached at ThrowingAngle gives no launch: the grenade
// drops where it was made.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

class GrenadeThrow : public engine::Component {
  public:
    /// Where the grenade should land (set by EquipWeapon::GenerateGrenade before set-up).
    engine::Vector3 impactPos;
    /// Launch angle above the horizontal, degrees (set on the template; 0 < angle < 90).
    float ThrowingAngle = 30.0f;

    /// The launch velocity that carries a projectile from `pointA` to `pointB` when fired at `angle`
    /// degrees above the horizontal under the physics gravity; zero when no speed reaches the point.
    static engine::Vector3 CalculateVelocity(const engine::Vector3& pointA, const engine::Vector3& pointB,
                                             float angle);

  protected:
    /// The throw.
    void Start() override;
};

}  // namespace game
