/*
 * Fills a character offer; the id numbers the picture and indexes the price table, so it must lie
 * within that table.
 */
#include "game/ui/BuyItem_Chara.h"

#include <string>

#include "game/foundation/BuyItemData.h"

namespace game {

void BuyItem_Chara::Initialize(int newId) {
    BuyItem::Initialize(newId);
    image->sprite = "Img_Chara/" + std::to_string(id);
    ShowPrice(BuyItemData::price_chara[static_cast<std::size_t>(id)]);
}

}  // namespace game
