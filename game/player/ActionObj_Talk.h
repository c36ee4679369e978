#pragma once
// ActionObj_Talk: the talk spot of a named person, on the person's talk volume (the person's root is
// the spot's parent). It offers the button only while the person has not noticed the player, and
// pressing it makes the person say a line.

#include "game/player/ActionObj.h"

namespace game {

class ActionObj_Talk : public ActionObj {
  public:
    ActionObj_Talk() { type = Type::Talk; }

    /// The base entry, unless the person on the parent is alarmed (has noticed the player).
    void EnterPlayer(engine::Collider& other) override;
    /// ActionBtn::Talk.
    void Act(ActionBtn& btn) override;
};

}  // namespace game
