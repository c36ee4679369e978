/*
 * Keeps one object alive across scene loads to own the primary SDK's banner and interstitial.
 * Awake claims the class-wide reference and starts both SDKs; afterwards callers can ask whether
 * an interstitial is loaded and show it, which also arranges the next load.
 */
#include "game/services/AdServiceMain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Ads.h"

namespace game {

engine::Ref<AdServiceMain> AdServiceMain::script;

namespace {
const engine::StaticReset resetAdServiceMain([] { AdServiceMain::script = nullptr; });
}  // namespace

void AdServiceMain::Awake() {
    // A second copy leaves before touching the SDKs, so they are not initialized again and script
    // keeps pointing to the first.
    if (script && script.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    script = *this;
    engine::DontDestroyOnLoad(gameObject());
    engine::Ads& ads = engine::Ads::Current();
    if (engine::SecondaryAdProvider* second = ads.secondary()) {
        second->Initialize();
    }
    if (engine::PrimaryAdProvider* primary = ads.primary()) {
        primary->Initialize();
        primary->CreateBanner();
        primary->LoadInterstitial();
    }
}

bool AdServiceMain::IsInterstitialLoaded() const {
    const engine::PrimaryAdProvider* primary = engine::Ads::Current().primary();
    return primary && primary->IsInterstitialLoaded();
}

void AdServiceMain::ShowInterstitial() {
    engine::PrimaryAdProvider* primary = engine::Ads::Current().primary();
    if (!primary || !primary->IsInterstitialLoaded()) {
        return;
    }
    primary->ShowInterstitial([] {
        // The provider is fetched anew because this runs later, when the earlier pointer may no
        // longer be current.
        if (engine::PrimaryAdProvider* again = engine::Ads::Current().primary()) {
            again->LoadInterstitial();
        }
    });
}

}  // namespace game
