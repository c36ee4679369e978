/*
 * Forwards a press to ActionBtn::PickUp and keeps no state of its own.
 */
#include "game/player/ActionObj_Item.h"

#include "game/player/ActionBtn.h"

namespace game {

void ActionObj_Item::Act(ActionBtn& btn) {
    btn.PickUp();
}

}  // namespace game
