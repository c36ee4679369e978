#pragma once
// BuyItem: one offer of the shop ("BuyItem_<id>"): its picture, price and price text. Clicking it
// asks the shop to select it. BuyItem_Weapon and BuyItem_Chara fill it for their kind.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ListItem.h"

namespace game {

class BuyDialog;

class BuyItem : public ListItem {
  public:
    engine::Ref<engine::Image> image;
    /// Money the offer costs.
    int price = 0;
    engine::Ref<engine::Text> priceTxt;
    /// The offer's background, coloured while the offer is selected.
    engine::Ref<engine::Image> background;
    /// The owning shop (set when the offer is created).
    engine::Ref<BuyDialog> buyDialog;

    /// Stores the id and names the object "BuyItem_<id>"; the kinds fill the rest.
    void Initialize(int newId) override;
    /// Asks the shop to select this offer.
    void OnClick() override;

  protected:
    /// Shows `price` in the price text.
    void ShowPrice(int newPrice);
};

}  // namespace game
