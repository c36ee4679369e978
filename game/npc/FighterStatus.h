#pragma once
// FighterStatus: a fighter's status, on its root. When the fighter is removed after its death it
// leaves a drop (money, ammunition or a health kit; DropHolder decides) where it stood.

#include <memory>

#include "engine/core/Template.h"
#include "game/npc/NPCStatus.h"

namespace game {

class FighterStatus : public NPCStatus {
  public:
    /// The drop's template (a DropHolder; set by the template).
    std::shared_ptr<const engine::Template> dropHolderTemplate;

    /// Replaces the NPC removal: creates the drop, then destroys the fighter's object.
    void DestroySelf() override;
    /// Instantiates the drop at the fighter's position with identity rotation and gives it the
    /// fighter's weapon id, whether the fighter came from the wanted level and the weapon list.
    /// Null without a drop template.
    engine::GameObject* GenerateDrop();
};

}  // namespace game
