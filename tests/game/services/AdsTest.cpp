// Ads on scripted SDKs: when interstitial points show a full-screen ad and from which SDK, the banner
// and its spacer, the rewarded-video fallbacks and their results, and the recovery button's offer.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "game/foundation/TransData.h"
#include "game/mission/ActManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdServiceMain.h"
#include "game/services/AdServiceVid.h"
#include "game/services/RecoverBtn.h"
#include "game/services/RewardVidCommon.h"
#include "game/wanted/StarManager.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/MissionController.h"
#include "tests/common/PlayerAttack.h"
#include "tests/common/ScriptedAds.h"

using engine::GameObject;
using game::ActManager;
using game::AdManager;
using testing_support::ScriptedAds;
using ShowResult = engine::SecondaryAdProvider::ShowResult;

namespace {

/// Counts what reaches a rewarded-video offer.
class CountingOffer : public game::RewardVidCommon {
  public:
    // Both counters stay 0 when a video fails or none is ready, which is how the tests tell those
    // outcomes from a skip.
    int rewarded = 0;
    int skipped = 0;
    void OnRewarded() override { ++rewarded; }
    void OnSkipped() override { ++skipped; }
};

// The pointers below are null until Build runs, so a test calls Build before it touches them. Each
// test gets its own fixture, and chooses with the two flags which SDKs exist at all; whether an
// existing SDK has an ad ready is set later on the scripted objects.
class AdsTest : public ::testing::Test {
  protected:
    /// Installs the SDKs, then builds the ad services and a manager.
    void Build(bool primary, bool secondary) {
        // The SDKs go in before any service object exists, so whatever the services ask of them at
        // start-up reaches the scripted ones.
        ads = ScriptedAds::Install(primary, secondary);
        runtime.BeginBuild();
        GameObject::Create("AdServiceMain").AddComponent<game::AdServiceMain>();
        GameObject::Create("AdServiceVid").AddComponent<game::AdServiceVid>();
        GameObject& host = GameObject::Create("AdManager");
        manager = &host.AddComponent<AdManager>();
        act = &testing_support::AddMissionController();
        // The manager's references are filled in while the build is still open, ahead of the first
        // frame.
        manager->actManager = *act;
        spacer = &GameObject::Create("BannerSpace");
        manager->bannerSpace = *spacer;
        offer = &GameObject::Create("Offer").AddComponent<CountingOffer>();
        runtime.EndBuild();
        // This frame adds no interstitial points: the pacing test still finds the starting 3 after
        // Build.
        runtime.Step();
    }

    // Has to stay above `runtime`, a reference into it, because members are initialised in the
    // order they are declared.
    testing_support::GameRuntime game{"brakvale-ads"};
    engine::Runtime& runtime = game.runtime();
    ScriptedAds ads;
    AdManager* manager = nullptr;
    ActManager* act = nullptr;
    GameObject* spacer = nullptr;
    CountingOffer* offer = nullptr;
};

TEST_F(AdsTest, InterstitialPointsShowAnAdAtTheThresholdOutsideMissions) {
    struct Case {
        const char* what;
        // AddInterPointCount adds one more to this before it compares, so 3 here means 4 at the
        // comparison.
        int points;  // gathered before the occasion
        int thres;
        bool primaryLoaded;
        bool secondaryReady;
        bool mission;
        bool clearing;
        int primaryShown, secondaryShown, pointsAfter;
    };
    // The point is added first, then the sum is held against the threshold. 3 + 1 meets 4, so an
    // ad shows and the count returns to 0; 2 + 1 stays at 3. Points are spent only by an ad that
    // was shown: with no ad loaded the count rests at 4, and during a mission 9 + 1 is kept as 10,
    // ready for a later occasion.
    const Case cases[] = {
        {"program start: 3 + 1 reaches 4", 3, 4, true, true, false, false, 1, 0, 0},
        {"one short", 2, 4, true, true, false, false, 0, 0, 3},
        {"a quit hands 5: 2 + 1 shows nothing", 2, 5, true, true, false, false, 0, 0, 3},
        {"a quit hands 5: 4 + 1 shows", 4, 5, true, true, false, false, 1, 0, 0},
        {"falls back to the second SDK", 3, 4, false, true, false, false, 0, 1, 0},
        {"neither loaded keeps the points", 3, 4, false, false, false, false, 0, 0, 4},
        {"never during a mission", 9, 4, true, true, true, false, 0, 0, 10},
        {"a mission in its clear counts as over", 3, 4, true, true, true, true, 1, 0, 0},
    };
    // Both SDKs are installed for all the cases; a case takes one out of play by marking its ad as
    // not loaded.
    Build(true, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads.primary->interstitialLoaded = c.primaryLoaded;
        ads.secondary->defaultReady = c.secondaryReady;
        // The SDKs are shared by the cases, so their counters go back to 0 and the expected
        // numbers are those of one call.
        ads.primary->interstitialsShown = 0;
        ads.secondary->defaultShown = 0;
        // The state and the point count are static, so they are written for each case and do not
        // carry over from the one before.
        ActManager::state = c.mission ? ActManager::State::Act : ActManager::State::None;
        act->onClear = c.clearing;
        AdManager::interPointCount = c.points;
        manager->AddInterPointCount(c.thres);
        EXPECT_EQ(ads.primary->interstitialsShown, c.primaryShown);
        EXPECT_EQ(ads.secondary->defaultShown, c.secondaryShown);
        EXPECT_EQ(AdManager::interPointCount, c.pointsAfter);
    }
}

// Nine calls from 3 points: the first makes 4, shows an ad and resets to 0. The next three leave
// 1, 2 and 3, the fifth makes 4 again, and so does the ninth. Hence ads at calls 1, 5 and 9.
TEST_F(AdsTest, AfterTheFirstAdEveryFourthOccasionShowsOne) {
    // Without a second SDK, a shown ad can only land in the primary's counter, the one read below.
    Build(true, false);
    EXPECT_EQ(AdManager::interPointCount, 3) << "the program starts with 3 points";
    std::string shown;
    for (int i = 0; i < 9; ++i) {
        const int before = ads.primary->interstitialsShown;
        manager->AddInterPointCount(AdManager::DEFAULT_THRESHOLD);
        shown += ads.primary->interstitialsShown > before ? "x" : ".";
    }
    EXPECT_EQ(shown, "x...x...x");
}

TEST_F(AdsTest, TheBannerComesFromThePrimarySdkElseTheSecondsOwnWithItsSpacer) {
    Build(true, true);
    // The second SDK could show a banner too, so its staying hidden proves the order of
    // preference.
    ads.secondary->hasBanner = true;
    manager->ShowBanner();
    EXPECT_TRUE(ads.primary->bannerShown);
    EXPECT_FALSE(ads.secondary->bannerShown);
    EXPECT_TRUE(spacer->activeSelf());
    manager->HideBanner();
    EXPECT_FALSE(ads.primary->bannerShown);
    EXPECT_FALSE(spacer->activeSelf());

    // The same manager is asked again with the primary taken out, so it has to look up the SDK at
    // the time of the call and not keep the one it used before.
    engine::Ads::Current().SetPrimary(nullptr);
    manager->ShowBanner();
    EXPECT_TRUE(ads.secondary->bannerShown);
    manager->HideBanner();
    EXPECT_FALSE(ads.secondary->bannerShown);
}

TEST_F(AdsTest, RewardedVideosPreferThePrimarySdkAndReportEachResult) {
    struct Case {
        const char* what;
        bool primary;  // a primary SDK rewarded ad is loaded
        bool editor;
        bool secondaryReady;
        ShowResult result;
        int rewarded, skipped, primaryShown, secondaryShown;
    };
    // A finished video rewards, a skipped one reports the skip, and a failed one reports neither,
    // though it still counts as shown. In the second row both SDKs are ready and only the editor
    // flag moves the choice to the second.
    const Case cases[] = {
        {"primary loaded", true, false, true, ShowResult::Finished, 1, 0, 1, 0},
        {"inside development tools the primary is passed over", true, true, true, ShowResult::Finished, 1, 0,
         0, 1},
        {"second SDK finished", false, false, true, ShowResult::Finished, 1, 0, 0, 1},
        {"second SDK skipped", false, false, true, ShowResult::Skipped, 0, 1, 0, 1},
        {"second SDK failed", false, false, true, ShowResult::Failed, 0, 0, 0, 1},
        {"nothing ready", false, false, false, ShowResult::Finished, 0, 0, 0, 0},
    };
    Build(true, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads.primary->rewardedLoaded = c.primary;
        ads.primary->rewardedShown = 0;
        ads.secondary->rewardedReady = c.secondaryReady;
        ads.secondary->rewardedShown = 0;
        // Only the second SDK is given a scripted result; the row with the primary loaded expects
        // the reward whatever stands here.
        ads.secondary->nextResult = c.result;
        engine::Device::SetEditor(c.editor);
        offer->rewarded = offer->skipped = 0;
        // The service is told which offer gets the result before the video starts. The counters
        // are read with no frame in between, so the report has to arrive within the call.
        game::AdServiceVid::script->rewardVidCommon = *offer;
        offer->ShowRewardedVid();
        EXPECT_EQ(offer->rewarded, c.rewarded);
        EXPECT_EQ(offer->skipped, c.skipped);
        EXPECT_EQ(ads.primary->rewardedShown, c.primaryShown);
        EXPECT_EQ(ads.secondary->rewardedShown, c.secondaryShown);
    }
    // The flag belongs to the device, not to this fixture; left on, it would make later tests pass
    // over the primary SDK.
    engine::Device::SetEditor(false);
}

TEST_F(AdsTest, AClosedPrimaryVideoIsReplacedAndTheServicesSurviveSceneLoadsAlone) {
    Build(true, false);
    // Taken after the build, so that loads made at start-up are not counted as the replacement.
    const int loads = ads.primary->rewardedLoads;
    game::AdServiceVid::script->rewardVidCommon = *offer;
    offer->ShowRewardedVid();
    EXPECT_EQ(ads.primary->rewardedLoads, loads + 1);

    // A second scene's copies remove themselves.
    runtime.BeginBuild();
    GameObject::Create("AdServiceVid2").AddComponent<game::AdServiceVid>();
    runtime.EndBuild();
    runtime.Step();
    // Counted one frame after the second build, by which time the newcomer must be gone.
    EXPECT_EQ(engine::FindObjectsOfType<game::AdServiceVid>().size(), 1u);
}

TEST(RecoverOffer, TheButtonIsOfferedOnlyOutsideMissionsStarModeAndTheScope) {
    struct Case {
        const char* what;
        int level;
        bool scope;
        bool secondaryReady;
        bool mission;
        bool gameOver;
        bool offered;
    };
    const Case cases[] = {
        {"calm, ready", 0, false, true, false, false, true},
        {"wanted level 1", 1, false, true, false, false, false},
        {"sniper scope up", 0, true, true, false, false, false},
        {"no second-SDK video (even with a primary one)", 0, false, false, false, false, false},
        {"a mission runs", 0, false, true, true, false, false},
        {"game over", 0, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An offered button stays until it is withdrawn, so a shared runtime would carry the first
        // case's offer into the next. A new one per case starts with the button hidden.
        testing_support::GameRuntime game{"brakvale-recover-offer"};
        engine::Runtime& runtime = game.runtime();
        ScriptedAds ads = ScriptedAds::Install(true, true);
        // With no video ready, the first frame cannot offer the button, which the check for a
        // hidden start relies on.
        ads.secondary->rewardedReady = false;
        runtime.BeginBuild();
        GameObject& host = GameObject::Create("Hud");
        auto& star = host.AddComponent<game::StarManager>();
        auto& attack = testing_support::PlayerAttack();
        auto& offer = host.AddComponent<game::RecoverBtn>();
        offer.recoverBtn = GameObject::Create("RecoverBtn");
        offer.recoverDialog = GameObject::Create("RecoverDialog");
        offer.starManager = star;
        offer.attackCtrlPlayer = attack;
        // The star manager and the button refer to each other, so both must exist before either
        // link is set.
        star.recoverBtn = offer;
        runtime.EndBuild();
        runtime.Step();
        EXPECT_FALSE(offer.recoverBtn->activeSelf()) << "hidden at start";
        // Half an interval puts the value in the middle of its level: level 1 becomes 1.5
        // intervals, so a small change during a frame cannot cross a border. Level 0 is written as
        // exactly 0.
        const float midLevel = 0.5f * static_cast<float>(star.LEVEL_INTERVAL);
        star.value = c.level > 0 ? static_cast<float>(c.level * star.LEVEL_INTERVAL) + midLevel : 0.0f;
        attack.sniperAiming = c.scope;
        ActManager::state = c.mission ? ActManager::State::Act : ActManager::State::None;
        game::TransData::isGameOver = c.gameOver;
        // The video becomes ready only now, together with the case's situation, so the next frame
        // decides with all the conditions in place.
        ads.secondary->rewardedReady = c.secondaryReady;
        runtime.Step();
        EXPECT_EQ(offer.recoverBtn->activeSelf(), c.offered);
        EXPECT_EQ(offer.vidLoaded, c.offered);

        if (c.offered) {
            // Losing the video does not take the button back; being ready matters only when the
            // offer is made.
            ads.secondary->rewardedReady = false;
            runtime.Step();
            EXPECT_TRUE(offer.recoverBtn->activeSelf()) << "once offered it stays until withdrawn";
            star.value = static_cast<float>(star.LEVEL_INTERVAL) + midLevel;
            runtime.Step();
            EXPECT_FALSE(offer.recoverBtn->activeSelf()) << "star mode withdraws it";
            // The video is ready again before the level drops, so the return to 0 is the one
            // change left that can bring the button back.
            ads.secondary->rewardedReady = true;
            EXPECT_FALSE(offer.recoverDialog->activeSelf());
            star.value = 0;
            runtime.Step();
            EXPECT_TRUE(offer.recoverBtn->activeSelf()) << "offered again later";
        }
    }
}

}  // namespace
