/*
 * Holds a figure's item; Release notifies the holder before dropping the reference.
 */
#include "game/character/CharaItem.h"

#include "game/world/ItemHolder.h"

namespace game {

void CharaItem::SetItem(ItemHolder* item) {
    havingItem = item;
}

void CharaItem::Release() {
    if (!Having()) {
        return;
    }
    havingItem->Released();
    havingItem = nullptr;
}

}  // namespace game
