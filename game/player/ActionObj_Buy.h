#pragma once
// ActionObj_Buy: the spot in front of a shop counter (type BuyGun or BuyChara). Pressing the button
// there opens the shop on the gun or the character page when the counter's clerk is at the counter;
// otherwise a toast says there is no clerk. The button stays shown either way.

#include "engine/core/Ref.h"
#include "game/player/ActionObj.h"

namespace game {

class ClerkPlace;

class ActionObj_Buy : public ActionObj {
  public:
    /// The counter's clerk place (set by the scene; required).
    engine::Ref<ClerkPlace> clerkPlace;

    /// The clerk place has a clerk standing in it.
    bool IsClerkHere() const override;
    /// StartBuying with the page of the spot's type.
    void Act(ActionBtn& btn) override;

  protected:
    void Awake() override;
};

}  // namespace game
