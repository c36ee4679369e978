#pragma once
// ObjCtrl: the control base of a damageable object, beside the object's ObjStatus (the player's and
// the NPCs' controllers derive from it through CharaCtrl; things and the flying burger use it too).
// It holds the shared ground-plane position rules and the clearing of cars around the object.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class ObjStatus;

class ObjCtrl : public engine::Behaviour {
  public:
    /// Radius around the object within which CleanAroundObstacle removes cars, metres.
    static constexpr float CLEAN_RADIUS = 1.0f;

    /// The object's damage status (set by the template, or found on the object at set-up).
    engine::Ref<ObjStatus> objStatus;

    /// `target` moved to this object's own height.
    engine::Vector3 GetHeightAdjustedPos(const engine::Vector3& target) const;
    /// Distance to `target` on the ground plane, ignoring height (metres).
    float GetHeightAdjustedDistance(const engine::Vector3& target) const;
    /// Removes the cars within CLEAN_RADIUS: a traffic car entirely (the body's parent), a parked
    /// one (its body), a wreck ("DeadVehicle"); a car the player drives stays.
    void CleanAroundObstacle() const;
    /// The same around any point (a mission's start point before the player is put there).
    static void CleanAroundObstacle(const engine::Vector3& center);

  protected:
    /// Finds objStatus on the object when the template left it unset. Extensions call this first.
    void Awake() override;
};

}  // namespace game
