/*
 * Fills the part that shop offers have in common and passes a click on to the shop; buyDialog must
 * be set before Initialize runs, which asserts it.
 */
#include "game/ui/BuyItem.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "game/ui/BuyDialog.h"

namespace game {

void BuyItem::Initialize(int newId) {
    ListItem::Initialize(newId);
    ENGINE_ASSERT(buyDialog && image && priceTxt, "BuyItem needs its shop, picture and price text");
    gameObject().name = "BuyItem_" + std::to_string(id);
}

void BuyItem::OnClick() {
    buyDialog->OnItemBtnClicked(*this);
}

void BuyItem::ShowPrice(int newPrice) {
    price = newPrice;
    priceTxt->text = std::to_string(price);
}

}  // namespace game
