#pragma once
// SightColFront: the front sight of an NPC. While a collider tagged "Player" or
// "PlayerVehicleHolder" is inside the volume and nothing covers the line (NPCCtrl::ExistCover), the
// NPC's SeeingPlayer runs once per frame; not during a game over nor while the NPC escapes or
// attacks.

#include <vector>

#include "engine/core/Ref.h"
#include "game/npc/SightCol.h"

namespace engine {
class Collider;
}

namespace game {

class SightColFront : public SightCol {
  public:
    /// Whether the NPC was shown the player this frame.
    bool seeingPlayer = false;
    /// The player (on foot or in a car) is inside the volume.
    bool isPlayerColliding = false;

    /// This frame's test (called from Update; public so a test can run it at a chosen moment).
    void Sight();

  protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// A player collider that vanished gives no exit event: forget it with the volume.
    void OnDisable() override;

  private:
    static bool IsPlayerCollider(const engine::Collider& other);
    /// Drops the inside colliders that were destroyed, switched off or deactivated (they give no
    /// exit event) and refreshes isPlayerColliding.
    void PruneInside();

    std::vector<engine::Ref<engine::Collider>> inside_;
};

}  // namespace game
