#pragma once
// RateDialog: the offer to rate the game. Either answer ends the offers for good ("RATE_COUNT" -1);
// rating also opens the store page.

#include "game/ui/DialogCommon.h"

namespace game {

class RateDialog : public DialogCommon {
  public:
    /// Ends the offers, then opens the store page.
    void RateBtn();
    /// Ends the offers.
    void NoThanksBtn();
    /// Stores -1 in "RATE_COUNT" and closes the dialog.
    void NoMore();
};

}  // namespace game
