#pragma once
// HouseAds: the desktop's second ads SDK. It advertises the game itself with its own pieces of UI on
// a canvas of its own that survives scene loads (drawn over everything): a banner strip at the
// bottom, a full-screen card whose close button ("AdCloseBtn") appears after CLOSE_DELAY seconds,
// and a rewarded card counting down REWARD_SECONDS with a skip button ("AdSkipBtn"): skipping
// reports Skipped, the end of the countdown Finished. Its ads are always ready, and while a card is
// up the game's time stands still. Times are real seconds.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/AdProvider.h"
#include "engine/ui/Text.h"

namespace desktop {

/// The cards' timing, on the house-ads canvas.
class HouseAdView : public engine::Behaviour {
  public:
    /// The full-screen card's object, found by this name while it covers the screen.
    static constexpr const char* CARD = "HouseAdCard";

    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> skipBtn;
    engine::Ref<engine::Text> countdownTxt;
    engine::Ref<engine::Text> headlineTxt;

    /// Shows the full-screen card (`rewarded`: the countdown version) from the next frame on and
    /// reports its end. The next frame, so that what the caller does to the game's time scale after
    /// asking (a menu that stops time) is what the card gives back when it ends.
    void ShowCard(bool rewarded, std::function<void(engine::SecondaryAdProvider::ShowResult)> onEnd);
    /// Ends the card on show with `result`.
    void End(engine::SecondaryAdProvider::ShowResult result);
    bool showing() const { return showing_; }

  protected:
    void Update() override;

  private:
    /// Puts the card up and stops the game's time.
    void Begin();
    /// The close button's delay, or the countdown and its end.
    void ShowTime();

    bool showing_ = false;
    /// Asked for, not yet up.
    bool pending_ = false;
    bool rewarded_ = false;
    float shownFor_ = 0.0f;
    float scaleBefore_ = 1.0f;
    std::function<void(engine::SecondaryAdProvider::ShowResult)> onEnd_;
};

class HouseAds : public engine::SecondaryAdProvider {
  public:
    static constexpr float CLOSE_DELAY = 3.0f;
    static constexpr float REWARD_SECONDS = 5.0f;

    void Initialize() override {}
    bool HasBanner() const override { return true; }
    void ShowBanner() override;
    void HideBanner() override;
    /// Always ready (the house has its own ads), except while a card is already up.
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, std::function<void(ShowResult)> onResult) override;

  private:
    /// The view in the current runtime, built on first use.
    HouseAdView& View();

    engine::Ref<HouseAdView> view_;
};

}  // namespace desktop
