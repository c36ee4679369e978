#pragma once
// NPCStatus: the status of a civilian or fighter, on the NPC's root beside its NPCCtrl. A hit that
// leaves the NPC alive alarms it; removing it first lets go of a carried item.

#include "engine/core/Ref.h"
#include "game/character/CharaStatus.h"

namespace game {

class NPCCtrl;

class NPCStatus : public CharaStatus {
  public:
    /// The NPC this status belongs to (set by the template, or found on the object at set-up).
    engine::Ref<NPCCtrl> npcCtrl;

    /// The figure's handling; then, when it survived, the NPC notices the player.
    void Attacked(const AttackedData& data) override;
    /// Releases a carried item (NPCItem), then destroys the NPC's object.
    void DestroySelf() override;

  protected:
    void Awake() override;
};

}  // namespace game
