#pragma once
// ActionObj_Item: the pick-up spot of an item lying in the city, on the item holder's pick-up volume
// (the holder is the spot's parent). Pressing the button picks the item up.

#include "game/player/ActionObj.h"

namespace game {

class ActionObj_Item : public ActionObj {
  public:
    ActionObj_Item() { type = Type::Item; }
    /// ActionBtn::PickUp.
    void Act(ActionBtn& btn) override;
};

}  // namespace game
