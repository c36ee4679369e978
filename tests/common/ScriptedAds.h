#pragma once
// Scripted ads SDKs for tests: each says what a test tells it (loaded or not, ready or not, the result
// of the next show) and counts what the game asked of it. A show ends at once, as soon as it is asked.

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/AdProvider.h"
#include "engine/platform/Ads.h"

namespace testing_support {

class ScriptedPrimaryAds : public engine::PrimaryAdProvider {
  public:
    bool interstitialLoaded = true;
    bool rewardedLoaded = true;
    /// The reward is earned before the rewarded ad closes.
    bool earnReward = true;
    bool bannerShown = false;
    int interstitialsShown = 0;
    int rewardedShown = 0;
    int rewardedLoads = 0;

    void Initialize() override {}
    void CreateBanner() override { banner_ = true; }
    bool HasBanner() const override { return banner_; }
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    void LoadInterstitial() override {}
    bool IsInterstitialLoaded() const override { return interstitialLoaded; }
    void ShowInterstitial(std::function<void()> onClosed) override {
        ++interstitialsShown;
        if (onClosed) {
            onClosed();
        }
    }
    void LoadRewarded() override { ++rewardedLoads; }
    bool IsRewardedLoaded() const override { return rewardedLoaded; }
    void ShowRewarded(std::function<void()> onEarned, std::function<void()> onClosed) override {
        ++rewardedShown;
        if (earnReward && onEarned) {
            onEarned();
        }
        if (onClosed) {
            onClosed();
        }
    }

  private:
    bool banner_ = false;
};

class ScriptedSecondaryAds : public engine::SecondaryAdProvider {
  public:
    bool defaultReady = true;
    bool rewardedReady = true;
    bool hasBanner = false;
    bool bannerShown = false;
    ShowResult nextResult = ShowResult::Finished;
    int defaultShown = 0;
    int rewardedShown = 0;

    void Initialize() override {}
    bool HasBanner() const override { return hasBanner; }
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    bool IsReady(std::string_view placement) const override {
        return placement.empty() ? defaultReady : rewardedReady && placement == "rewardedVideo";
    }
    void Show(std::string_view placement, std::function<void(ShowResult)> onResult) override {
        placement.empty() ? ++defaultShown : ++rewardedShown;
        if (onResult) {
            onResult(IsReady(placement) ? nextResult : ShowResult::Failed);
        }
    }
};

/// Installs fresh scripted providers (either may be left out) in the current runtime.
struct ScriptedAds {
    ScriptedPrimaryAds* primary = nullptr;
    ScriptedSecondaryAds* secondary = nullptr;

    static ScriptedAds Install(bool withPrimary, bool withSecondary) {
        ScriptedAds ads;
        engine::Ads& service = engine::Ads::Current();
        if (withPrimary) {
            auto p = std::make_unique<ScriptedPrimaryAds>();
            ads.primary = p.get();
            service.SetPrimary(std::move(p));
        }
        if (withSecondary) {
            auto s = std::make_unique<ScriptedSecondaryAds>();
            ads.secondary = s.get();
            service.SetSecondary(std::move(s));
        }
        return ads;
    }
};

}  // namespace testing_support
