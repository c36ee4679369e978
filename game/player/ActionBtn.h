#pragma once
// ActionBtn: the context action button of the play HUD. A spot the player walks into (a bed, a shop
// counter, a car door, an item) offers its action on it; leaving the spot hides it again.
//
// This is the first part of the class: Close, which the player's controller calls on a warp. The
// spots, the offer (Open) and the press join it with the action spots.

#include "engine/core/Behaviour.h"

namespace game {

class ActionBtn : public engine::Behaviour {
  public:
    /// Forgets the offered spot and hides the button (its object).
    void Close();
};

}  // namespace game
