#pragma once
// NPCItem: the small item a civilian may carry in its left hand, on the civilian's root. At set-up,
// with probability 1/2, it creates the item and holds it; the civilian drops it when it sees the
// player aim at it, and when the civilian is removed.

#include <memory>

#include "engine/core/Template.h"
#include "game/character/CharaItem.h"
#include "game/world/ItemHolder.h"  // CharaItem compares Refs to it

namespace game {

class NPCItem : public CharaItem {
  public:
    /// The carried item's template (an ItemHolder with a random item; set by the template).
    std::shared_ptr<const engine::Template> itemHolderTemplate;

  protected:
    /// One draw from 0 to 1: 0 creates the item, marks it owned (it never spoils) and holds it.
    void Start() override;
};

}  // namespace game
