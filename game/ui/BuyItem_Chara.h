#pragma once
// BuyItem_Chara: a playable character on offer: its picture ("Img_Chara/" + index) and its price
// from the character price table.

#include "game/ui/BuyItem.h"

namespace game {

class BuyItem_Chara : public BuyItem {
  public:
    void Initialize(int newId) override;
};

}  // namespace game
