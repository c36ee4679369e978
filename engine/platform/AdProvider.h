#pragma once
// The two ads SDKs the game earns through, as interfaces: the primary SDK (banner, interstitial and
// rewarded video, each loaded ahead of use) and the second SDK (a default full-screen ad and
// rewarded placements that are ready or not, with a finished, skipped or failed result).
// Backends: the desktop's house ads (second SDK only) and the tests' scripted providers. Every call
// returns at once; a show reports its end through its callbacks, later, on the main thread.

#include <functional>
#include <string_view>

namespace engine {

class PrimaryAdProvider {
  public:
    virtual ~PrimaryAdProvider() = default;

    /// Starts the SDK (once per program).
    virtual void Initialize() = 0;

    /// Creates the banner (an adaptive banner of the full screen width at the bottom) and loads it;
    /// it stays hidden until ShowBanner.
    virtual void CreateBanner() = 0;
    virtual bool HasBanner() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    /// Creates a new interstitial and loads it (replacing the previous one).
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    /// Shows the loaded interstitial; `onClosed` runs when the player closes it.
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;

    /// Creates a new rewarded ad and loads it (replacing the previous one).
    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedLoaded() const = 0;
    /// Shows the loaded rewarded ad: `onEarned` runs when the reward is earned, `onClosed` when the
    /// ad is closed, rewarded or not (after `onEarned`).
    virtual void ShowRewarded(std::function<void()> onEarned, std::function<void()> onClosed) = 0;
};

class SecondaryAdProvider {
  public:
    enum class ShowResult { Finished, Skipped, Failed };

    virtual ~SecondaryAdProvider() = default;

    virtual void Initialize() = 0;

    /// A banner of this SDK's own, when it has one (the house ads do); hidden until shown.
    virtual bool HasBanner() const { return false; }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

    /// Whether the ad of `placement` (empty: the default full-screen ad) can be shown now.
    virtual bool IsReady(std::string_view placement = {}) const = 0;
    /// Shows the ad of `placement` (empty: the default ad); `onResult`, when given, runs once when it
    /// ends. Showing an ad that is not ready reports Failed.
    virtual void Show(std::string_view placement, std::function<void(ShowResult)> onResult = {}) = 0;
};

}  // namespace engine
