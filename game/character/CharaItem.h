#pragma once
// CharaItem: the item a figure carries (an item holder of the world's items), on the figure's root.
// The player's item handling and the NPCs' carried items derive from it.
//
// Virtual operations, in order: SetItem, Release.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ItemHolder;

class CharaItem : public engine::Behaviour {
  public:
    /// The held item, or none.
    engine::Ref<ItemHolder> havingItem;

    /// True while an item is held.
    bool Having() const { return havingItem != nullptr; }
    /// Holds `item`.
    virtual void SetItem(ItemHolder* item);
    /// When holding: tells the holder it was released (it falls free) and holds nothing.
    virtual void Release();
};

}  // namespace game
