#pragma once
// VehicleStatus: the status of a car, on its body: a damageable thing whose death (deadType
// Explosion) replaces the car with its burning wreck. It also holds the car's speed limits for the
// player's driving and the cruising range of traffic. Every hit leaves a smoke puff where it struck;
// below FIRE_LIFE_PERCENT of the initial life the car catches fire (once). Hurting a car raises the
// wanted level half as fast as hurting a person.

#include <memory>

#include "engine/core/Template.h"
#include "game/world/ThingStatus.h"

namespace game {

class VehicleStatus : public ThingStatus {
  public:
    /// The car burns once its life is below this percentage of the initial life.
    static constexpr float FIRE_LIFE_PERCENT = 30.0f;
    /// A smoke puff sits this far inside the body from the hit point, metres.
    static constexpr float SMOKE_DEPTH = 0.4f;
    /// Range of a smoke puff's uniform scale.
    static constexpr float SMOKE_SCALE_MIN = 0.2f;
    static constexpr float SMOKE_SCALE_MAX = 0.6f;

    // --- Set by the car template ---
    /// Player driving: top speeds forward and in reverse (positive), in the player car's speed units,
    /// and the turn rate at full steering, degrees per second.
    float speed_player_max_fwd = 0.0f;
    float speed_player_max_bwd = 0.0f;
    float rotSpeed_player = 0.0f;
    /// Traffic: range of the cruising speed, metres per second.
    float speed_npc_max = 0.0f;
    float speed_npc_min = 0.0f;
    std::shared_ptr<const engine::Template> smokeTemplate;
    /// The wreck that replaces the car (carries a VehicleBody_Dead).
    std::shared_ptr<const engine::Template> deadBody;
    std::shared_ptr<const engine::Template> dyingFireTemplate;
    /// Where the fire burns; its local x scale is the fire's size.
    engine::Ref<engine::Transform> dyingFirePos;

    /// The fire once made, else none.
    engine::Ref<engine::GameObject> dyingFire;

    /// The common handling, then a smoke puff at the hit, then the fire check.
    void Attacked(const AttackedData& data) override;
    /// Replaces the car with its wreck and ends the ride of whoever is in or on it.
    void Die_Explode() override;
    /// The common contribution with half the amount (rounded toward zero).
    void ChangeStarValue(int amount) override;

  protected:
    void Awake() override;

  private:
    void GenerateSmoke(const engine::Vector3& at);
    void MakeDyingFire();
    void EndRide();
    /// Detaches the player riding on the roof (a direct child since it stepped on), so it stays.
    void ReleaseRider();
};

}  // namespace game
