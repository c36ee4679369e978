#pragma once
// ThingStatus: the status of a damageable thing (barrels, boxes, mission target things, crates):
// what happens when it is destroyed, chosen by deadType. Attacks take the common path unchanged.

#include "game/combat/ObjStatus.h"

namespace game {

class ThingStatus : public ObjStatus {
  public:
    /// What the thing does on death. The values are stable.
    enum class DeadType {
        Still = 0,              ///< nothing more
        EnablePhysicsBody = 1,  ///< its rigid body turns dynamic and is pushed over
        Explosion = 2,          ///< it explodes and is removed (Die_Explode)
        Vanish = 3,             ///< nothing more here
    };

    /// Bounds of the topple push (impulse along the thing's own forward and right axes).
    static constexpr float TOPPLE_FORWARD_MIN = 3.0f;
    static constexpr float TOPPLE_FORWARD_MAX = 5.0f;
    static constexpr float TOPPLE_SIDE = 2.0f;

    DeadType deadType = DeadType::Still;

    /// The common death handling; destroys the sign above; then acts by deadType.
    void Die() override;
    /// Sets off the Explosion on the object, then destroys the object. Cars replace it.
    virtual void Die_Explode();

  private:
    void Topple();
};

}  // namespace game
