/*
 * Decides when a scene shows its banner and when gathered points are spent on a full-screen ad.
 * The count and the handed-over threshold are class-wide, so they outlive the manager of a single
 * scene. Start uses up the threshold left by the previous scene, and AddInterPointCount tries the
 * primary SDK before the second.
 */
#include "game/services/AdManager.h"

#include "engine/core/EventLog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Device.h"
#include "game/mission/ActManager.h"
#include "game/services/AdServiceMain.h"

namespace game {

int AdManager::interPointCount = 3;
int AdManager::thresFromPreScene = 0;

namespace {
const engine::StaticReset resetAdManager([] {
    AdManager::interPointCount = 3;
    AdManager::thresFromPreScene = 0;
});
}  // namespace

void AdManager::Start() {
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (scene == "Home") {
        AddIPConStart();
    } else if (scene == "Play") {
        AddIPConStart();
        HideBanner();
    } else if (scene == "Edit") {
        ShowBanner();
    }
}

void AdManager::AddIPConStart() {
    if (thresFromPreScene != 0) {
        AddInterPointCount(thresFromPreScene);
        // Cleared once used, so a later scene start does not count another point for the same
        // handover.
        thresFromPreScene = 0;
    }
}

void AdManager::ShowBanner() {
    engine::Ads& ads = engine::Ads::Current();
    if (ads.primary() && ads.primary()->HasBanner()) {
        ads.primary()->ShowBanner();
    } else if (ads.secondary() && ads.secondary()->HasBanner()) {
        ads.secondary()->ShowBanner();
    }
    if (bannerSpace) {
        bannerSpace->SetActive(true);
    }
}

void AdManager::HideBanner() {
    engine::Ads& ads = engine::Ads::Current();
    // Both SDKs are asked, unlike in ShowBanner, so it does not matter which of them supplied the
    // visible banner.
    if (ads.primary() && ads.primary()->HasBanner()) {
        ads.primary()->HideBanner();
    }
    if (ads.secondary() && ads.secondary()->HasBanner()) {
        ads.secondary()->HideBanner();
    }
    if (bannerSpace) {
        bannerSpace->SetActive(false);
    }
}

bool AdManager::IsOnAct() const {
    // With no actManager set, the class-wide mission state alone decides.
    return ActManager::IsOnAct() && !(actManager && actManager->IsOnClear());
}

void AdManager::AddInterPointCount(int thres) {
    // The point counts even during a mission; only the ad is held back. Starting from 3, a first
    // point with threshold 4 is enough for an ad, while after the reset to 0 it takes four.
    ++interPointCount;
    if (IsOnAct() || interPointCount < thres) {
        return;
    }
    if (AdServiceMain::script && AdServiceMain::script->IsInterstitialLoaded()) {
        interPointCount = 0;
        engine::EventLog::Emit("interstitial", {{"sdk", "primary"}});
        AdServiceMain::script->ShowInterstitial();
        return;
    }
    engine::SecondaryAdProvider* second = engine::Ads::Current().secondary();
    if (!engine::Device::isEditor() && second && second->IsReady()) {
        interPointCount = 0;
        engine::EventLog::Emit("interstitial", {{"sdk", "secondary"}});
        second->Show({});
    }
}

}  // namespace game
