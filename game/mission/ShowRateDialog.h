#pragma once
// ShowRateDialog: the offer to rate the game, made when the player enters the city from the home
// screen. Once mission 3 or 4 is cleared it opens the rating dialog on the first such entry and then
// on every third (counted in "RATE_COUNT"); never after the player answered it, on the rating-excluded
// device or on an iPhone.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class RateDialog;

class ShowRateDialog : public engine::Component {
  public:
    engine::Ref<RateDialog> rateDialog;

    /// Counts one entry and opens the dialog when it is due (see the class comment).
    void Show();

  protected:
    void Awake() override;
};

}  // namespace game
