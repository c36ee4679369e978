// The play scene's menus, driven by their named controls as a player would: the pause menu stopping
// and resuming game time, its rate button after missions 3 or 4, the controls dialog, sharing, the
// map over a running mission and its tutorial, the rating offer on entering from home, radar dots for
// targets, the radar and the map following the car, and the recovery video restoring life.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/WeaponId.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/mission/ActManager.h"
#include "game/mission/ActResult.h"
#include "game/player/CamParent.h"
#include "game/player/CamParent_Player.h"
#include "game/player/PlayerStatus.h"
#include "game/services/AdManager.h"
#include "game/ui/MapMarker.h"
#include "game/ui/RadarMarker.h"
#include "game/ui/RecoverDialog.h"
#include "game/ui/UIinPlay.h"
#include "game/ui/WeaponSelectDialog.h"
#include "game/vehicle/CamParent_Vehicle.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/ControlSwitch.h"
#include "game/vehicle/PlayerCarController.h"
#include "game/wanted/StarManager.h"
#include "game/world/TimeManager.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/ScriptedAds.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Starts each test in a loaded Play scene with scripted ads and a private data folder. Tests reach
// the game's objects through the asset container and work the menus through Press, which also
// steps a frame.
class PlayMenusScenario : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use the container
    // without checking it again.
    void SetUp() override {
        ads = testing_support::ScriptedAds::Install(false, true);
        // The pause and map tests read bannerShown, so the provider needs a banner to show.
        ads.secondary->hasBanner = true;
        // The value that closing the controls dialog leaves behind, stored before the scene loads.
        // The controls test puts it back to 0.
        engine::PlayerPrefs::SetInt("SHOWED_CONTROLS", 1);
        ASSERT_TRUE(runtime.LoadNow("Play"));
        runtime.Advance(0.5f);
        container = engine::FindObjectOfType<game::AssetContainer>();
        ASSERT_NE(container, nullptr);
    }

    /// Clicks the named button; fails the test when there is no such shown button.
    void Press(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        // ASSERT returns from this helper only: a failed press is recorded, but the calling test
        // goes on with its next line.
        ASSERT_NE(object, nullptr) << name << " is not on screen";
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->OnPointerClick();
        // One frame lets the interface react, so callers can read the result at once. A test that
        // must look before that frame has to click the button itself.
        runtime.Step();
    }
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    static std::string ToastText() {
        GameObject* text = GameObject::Find("ToastTxt");
        // Without a toast label this gives an empty string, so a comparison fails with a readable
        // message instead of dereferencing null.
        return text ? text->GetComponent<engine::Text>()->text : std::string();
    }

    testing_support::GameRuntime game{"brakvale-playmenus"};
    // Bound to the session above, which must stay declared first because members are initialised
    // in declaration order.
    engine::Runtime& runtime = game.runtime();
    testing_support::ScriptedAds ads;
    game::AssetContainer* container = nullptr;
};

TEST_F(PlayMenusScenario, PauseStopsGameTimeAndMissionTimeAndResumeLetsThemRun) {
    // Set by hand, with no mission staged, so that mission time can be watched as well.
    game::ActManager::state = game::ActManager::State::Act;
    auto* clock = engine::FindObjectOfType<game::TimeManager>();
    auto* result = engine::FindObjectOfType<game::ActResult>();
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(result, nullptr);
    int delayed = 0;
    // A probe for timed calls. Its half second must not run out during the two seconds of pause,
    // and must run out once in the 1.2 seconds after it.
    container->uiInPlay->Invoke(
        "Probe", [&] { ++delayed; }, 0.5f);

    Press("PauseBtn");
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(ads.secondary->bannerShown);
    // Read after the pause has taken hold, so the comparisons below can ask for exact equality.
    const float frozen = engine::Time::time;
    const float clockAt = clock->time;
    const float missionAt = result->actingTime;
    runtime.Advance(2.0f);
    EXPECT_EQ(engine::Time::time, frozen) << "game time stands";
    EXPECT_EQ(clock->time, clockAt) << "the city's clock stands";
    EXPECT_EQ(result->actingTime, missionAt) << "mission time stands";
    EXPECT_EQ(delayed, 0) << "timed calls wait";

    Press("PauseCloseBtn");
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(ads.secondary->bannerShown);
    EXPECT_FALSE(Shown("PauseDialog"));
    runtime.Advance(1.2f);
    // 1.2 seconds are advanced and more than 1.0 is asked for, which leaves some slack for frame
    // rounding.
    EXPECT_GT(engine::Time::time, frozen + 1.0f);
    EXPECT_EQ(delayed, 1);
    EXPECT_GT(clock->time, clockAt) << "the clock runs again";
}

TEST_F(PlayMenusScenario, TheRateButtonAppearsOnceMissionThreeOrFourIsCleared) {
    struct Case {
        int cleared;  // -1: none
        bool shown;
    };
    // Mission 2 is the near miss: a cleared mission that must not bring the button up.
    for (const Case c : {Case{-1, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE(c.cleared);
        // Every count is rewritten for each case, so an earlier case leaves nothing behind. For
        // case 4, mission 4 gets 1 and mission 3 goes back to 0; -1 matches no id, so all of them
        // become 0.
        for (int id = 0; id < 15; ++id) {
            engine::SaveStore::Save(game::SaveKey::MissionKey(id, game::SaveKey::ClearCount),
                                    id == c.cleared ? 1 : 0);
        }
        Press("PauseBtn");
        EXPECT_EQ(Shown("RateBtn"), c.shown);
        if (c.shown) {
            Press("RateBtn");
            auto* links = engine::Links::Current().recorder();
            ASSERT_FALSE(links->opened.empty());
            // rfind with position 0 can only match at the start, which makes this a prefix check.
            EXPECT_EQ(links->opened.back().rfind("https://", 0), 0u);
        }
        // The rate button leaves the pause menu open, so both kinds of case close it here and the
        // next one opens it afresh.
        Press("PauseCloseBtn");
    }
}

TEST_F(PlayMenusScenario, ControlsReplaceThePauseMenuAndClosingThemIsRememberedAndPointsAtTheMissions) {
    // Undoes the value from SetUp; otherwise the 1 expected after closing would prove nothing.
    engine::PlayerPrefs::SetInt("SHOWED_CONTROLS", 0);
    Press("PauseBtn");
    Press("ControlsBtn");
    EXPECT_FALSE(Shown("PauseDialog"));
    EXPECT_TRUE(Shown("ControlsTxt"));
    Press("ControlsCloseBtn");
    EXPECT_FALSE(Shown("ControlsDialog"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SHOWED_CONTROLS"), 1);

    // The pointer comes with a delay: it is still absent one frame after closing and has to be
    // there 0.6 seconds later.
    EXPECT_FALSE(Shown("MissionBtnTutorial"));
    runtime.Advance(0.6f);
    EXPECT_TRUE(Shown("MissionBtnTutorial")) << "closing points at the mission button";
    Press("MissionBtn");
    EXPECT_FALSE(Shown("MissionBtnTutorial")) << "the mission list takes the pointer away";
}

TEST_F(PlayMenusScenario, SharingCopiesTheTitleAndTheStoreLinkAndSaysSo) {
    // The device speaks Spanish, yet the copied text must still begin with the same title and
    // platform tag.
    engine::Device::SetSystemLanguage(engine::Device::Language::Spanish);
    Press("PauseBtn");
    Press("ShareBtn");
    const std::string copied = engine::Links::Current().recorder()->clipboard;
    // Only the beginning is compared, so the rest of the link may change.
    EXPECT_EQ(copied.rfind("Brakvale\n[Android] https://", 0), 0u) << copied;
    ASSERT_TRUE(container->uiInPlay->toast);
    engine::Device::ClearSystemLanguage();
}

TEST_F(PlayMenusScenario, HomeFromThePauseMenuRestoresTimeAndHandsTheInterstitialThreshold) {
    Press("PauseBtn");
    Press("HomeBtn");
    // Time has to run again as soon as the button is handled, before the change of scene is waited
    // for.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // Leaving takes a number of frames, so the loop steps until Home is active and gives up after
    // 240.
    for (int frame = 0; frame < 240 && runtime.activeSceneName() != "Home"; ++frame) {
        runtime.Step();
    }
    ASSERT_EQ(runtime.activeSceneName(), "Home");
    runtime.Step();
    EXPECT_EQ(ads.secondary->defaultShown, 1) << "3 points at program start + 1 reach the threshold 4";
    // Showing the interstitial uses up the points: the count that reached 4 is back at 0.
    EXPECT_EQ(game::AdManager::interPointCount, 0);
}

TEST_F(PlayMenusScenario, TheMapHidesTheHudAndHoldsMissionTimeUntilClosed) {
    // Puts the map over a running mission without staging one.
    game::ActManager::state = game::ActManager::State::Act;
    Press("MapBtn");
    EXPECT_TRUE(Shown("MapDialog"));
    EXPECT_FALSE(Shown("PlayUI"));
    // Only the time scale is read here; the pause test covers what stands still along with it.
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(ads.secondary->bannerShown);
    Press("MapCloseBtn");
    EXPECT_FALSE(Shown("MapDialog"));
    EXPECT_TRUE(Shown("PlayUI"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(PlayMenusScenario, TheMapTutorialOpensOverTheMapASecondAfterTheFirstPressOnly) {
    Press("MapBtn");
    // The two advances bracket the one-second delay: nothing at 0.9 seconds, open by 1.1. The time
    // scale is 0 throughout, so a delay counted in game time would never end.
    runtime.Advance(0.9f);
    EXPECT_FALSE(Shown("MapTutorialDialog"));
    runtime.Advance(0.2f);
    EXPECT_TRUE(Shown("MapTutorialDialog")) << "a second of real time while the map holds game time";
    EXPECT_TRUE(Shown("MapDialog"));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    Press("MapTutorialCloseBtn");
    EXPECT_FALSE(Shown("MapTutorialDialog"));
    Press("MapCloseBtn");

    Press("MapBtn");
    // Twice the delay, so a tutorial that was merely late would still be caught.
    runtime.Advance(2.0f);
    EXPECT_FALSE(Shown("MapTutorialDialog")) << "once per launch";
    Press("MapCloseBtn");
}

TEST_F(PlayMenusScenario, EnteringFromHomeOffersTheRatingOnlyOnceMissionThreeOrFourIsCleared) {
    struct Case {
        int cleared;  // -1: neither
        bool offered;
    };
    // The offered case has to come last: declining leaves RATE_COUNT at -1, which rules out
    // further offers.
    for (const Case c : {Case{-1, false}, Case{3, true}}) {
        SCOPED_TRACE(c.cleared);
        engine::SaveStore::Save(game::SaveKey::MissionKey(3, game::SaveKey::ClearCount),
                                c.cleared == 3 ? 1 : 0);
        // Set before each load, since it is what makes the scene start as an entry from home.
        game::TransData::fromHomeToPlay = true;
        ASSERT_TRUE(runtime.LoadNow("Play"));
        runtime.Advance(0.5f);
        EXPECT_EQ(Shown("RateDialog"), c.offered);
        if (c.offered) {
            Press("NoThanksBtn");
            EXPECT_FALSE(Shown("RateDialog"));
            EXPECT_EQ(engine::PlayerPrefs::GetInt("RATE_COUNT"), -1) << "no more offers";
        }
    }
}

TEST_F(PlayMenusScenario, RadarDotsSitByDistanceAheadOfTheCameraAndGoWithTheirTarget) {
    auto* rig = container->playerCam->GetComponentInParent<game::CamParent>();
    ASSERT_NE(rig, nullptr);
    const Vector3 centre = rig->transform().position();
    const Vector3 ahead = rig->transform().rotation() * Vector3(0.0f, 0.0f, 1.0f);
    // The height is dropped and the length brought back to 1, so a tilted camera does not shorten
    // the distance: 30 times this vector is 30 m along the ground.
    const Vector3 flat = Vector3(ahead.x, 0.0f, ahead.z).normalized();
    struct Case {
        float metres;
        float fraction;  // of the radius, up the radar
        const char* label;
    };
    // 30 m at 0.6 of the radius means the rim stands for 50 m. 200 m would come to 4 radii, so the
    // dot is held at the rim while its label still gives the real distance.
    for (const Case c : {Case{30.0f, 0.6f, "30m"}, Case{200.0f, 1.0f, "200m"}}) {
        SCOPED_TRACE(c.label);
        GameObject& target = GameObject::Create("RadarTarget");
        // The 1 m drop hardly changes the distance: the root of 30 squared plus 1 is about 30.02,
        // which still reads as 30m.
        target.transform().SetPosition(centre + flat * c.metres + Vector3(0.0f, -1.0f, 0.0f));
        GameObject& dot = engine::Instantiate(*container->radarMarkerTemplate, container->radar.get());
        auto* marker = dot.GetComponent<game::RadarMarker>();
        // The dot is made directly from its template here, so the test supplies the container
        // itself, before Init.
        marker->assetContainer = container;
        marker->Init(target.transform(), game::RadarMarker::Type::Enemy);
        // Needed for the label check below; the driving test reads no label and leaves this call
        // out.
        marker->DispDistance();
        runtime.Step();
        const auto* rt = dot.GetComponent<engine::RectTransform>();
        EXPECT_NEAR(rt->anchoredPosition.x, 0.0f, 1.0f);
        EXPECT_NEAR(rt->anchoredPosition.y, c.fraction * marker->radar_Radius, 1.0f);
        EXPECT_EQ(marker->distanceTxt->text, c.label);
        EXPECT_EQ(marker->markerImg->color, marker->color_enemy);

        // This reference turns false when its object is destroyed, so it can still be asked after
        // the dot is gone.
        engine::Ref<GameObject> dotRef = dot;
        engine::Destroy(target);
        // Two frames leave room for the target to go first and for the dot to follow.
        runtime.Step(2);
        EXPECT_FALSE(dotRef) << "the dot goes with its target";
    }
}

TEST_F(PlayMenusScenario, WhileDrivingTheRadarAndTheMapFollowTheCarAndLifeAndMoneyStayOnScreen) {
    game::ControlSwitch& controlSwitch = *container->controlSwitch;
    game::CarBody* car = nullptr;
    // Any free car will do, so the search stops at the first.
    for (game::CarBody* body : engine::FindObjectsOfType<game::CarBody>()) {
        if (body->state == game::VehicleBody::State::Free) {
            car = body;
            break;
        }
    }
    ASSERT_NE(car, nullptr) << "the city has parked cars";
    // The car to board is handed over before GetIn is called.
    controlSwitch.vehicle = car->gameObject();
    controlSwitch.GetIn();
    runtime.Step();
    EXPECT_FALSE(GameObject::Find("MoveStick")) << "the on-foot controls give way";
    EXPECT_TRUE(Shown("SteerStick"));
    EXPECT_TRUE(Shown("LifeBar"));
    EXPECT_TRUE(Shown("MoneyTxt"));

    // Drive off turning, then coast to rest so the rig holds still.
    const float yawBefore = car->transform().eulerAngles().y;
    auto* accel = GameObject::Find("AccelBtn")->GetComponent<engine::Button>();
    auto* steer = GameObject::Find("SteerStick")->GetComponent<engine::Joystick>();
    accel->OnPointerDown({});
    steer->OnPointerDown({});
    // Full deflection to one side, so that 1.2 seconds of driving gives a clear turn.
    steer->SetStickAxes({1.0f, 0.0f});
    runtime.Advance(1.2f);
    accel->OnPointerUp({});
    steer->OnPointerUp({});
    runtime.Advance(6.0f);
    // The checks below allow half a unit on the map and one on the radar, so the car must have
    // practically stopped before positions are compared.
    ASSERT_NEAR(controlSwitch.playerCarController->currentSpeed, 0.0f, 0.5f);
    // Comparing directions avoids the wrap of raw yaw values: from 350 to 10 degrees is a turn of
    // 20, not 340. The absolute value accepts a turn to either side.
    EXPECT_GT(std::abs(Vector3::SignedAngle(
                  Quaternion::Euler(0.0f, yawBefore, 0.0f) * Vector3(0.0f, 0.0f, 1.0f),
                  car->transform().rotation() * Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, 1.0f, 0.0f))),
              20.0f)
        << "the car turned";

    const engine::Transform& rig = controlSwitch.vehicleCamParent->transform();
    const engine::Transform& footRig = controlSwitch.playerCamParent->transform();
    // The on-foot rig stays behind at the boarding spot. Were the two rigs close together, a radar
    // or map still following the wrong one would pass the checks below.
    ASSERT_GT(Vector3::Distance(rig.position(), footRig.position()), 3.0f)
        << "the car left the boarding spot";
    const Vector3 ahead = rig.rotation() * Vector3(0.0f, 0.0f, 1.0f);
    const Vector3 flat = Vector3(ahead.x, 0.0f, ahead.z).normalized();
    GameObject& target = GameObject::Create("RadarTarget");
    // 30 m ahead again, so the dot belongs at 0.6 of the radius, now measured from the car's rig.
    target.transform().SetPosition(rig.position() + flat * 30.0f);
    GameObject& dot = engine::Instantiate(*container->radarMarkerTemplate, container->radar.get());
    auto* marker = dot.GetComponent<game::RadarMarker>();
    marker->assetContainer = container;
    marker->Init(target.transform(), game::RadarMarker::Type::ActTarget);
    runtime.Step();
    const auto* rt = dot.GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition.x, 0.0f, 1.0f) << "straight ahead of the car's view";
    EXPECT_NEAR(rt->anchoredPosition.y, 0.6f * marker->radar_Radius, 1.0f);

    Press("MapBtn");
    runtime.Step();
    const auto* arrow = GameObject::Find("MapMarker_Player")->GetComponent<engine::RectTransform>();
    // The expected point comes from the game's own conversion, so this checks which rig the arrow
    // follows, not the scale of the map.
    const engine::Vector2 expected = game::MapMarker::MapPosition(rig.position());
    EXPECT_NEAR(arrow->anchoredPosition.x, expected.x, 0.5f);
    EXPECT_NEAR(arrow->anchoredPosition.y, expected.y, 0.5f);
    const float turned = arrow->transform().localEulerAngles().z;
    // The arrow's z angle runs opposite to the yaw, so the two must add up to a whole turn. With a
    // yaw of 90 the arrow stands at 270: 270 + 90 + 360 is 720, and the remainder is 0.
    EXPECT_NEAR(std::fmod(turned + rig.eulerAngles().y + 360.0f, 360.0f), 0.0f, 0.5f)
        << "the arrow turns with the car's view";
    Press("MapCloseBtn");
}

TEST_F(PlayMenusScenario, StagingAMissionWithdrawsTheRecoveryOfferAndTheMissionDoesNotBringItBack) {
    runtime.Step();
    // The offer has to be there first, or its absence later would show nothing.
    ASSERT_TRUE(Shown("RecoverBtn"));
    Press("MissionBtn");
    Press("MissionItem_0");
    GameObject* start = GameObject::Find("StartBtn");
    ASSERT_NE(start, nullptr);
    // Clicked directly because Press would step a frame. With no frame in between, only the
    // staging itself can have removed the offer.
    start->GetComponent<engine::Button>()->OnPointerClick();
    ASSERT_TRUE(game::ActManager::IsOnAct());
    EXPECT_FALSE(Shown("RecoverBtn")) << "the staging itself withdraws it";
    // A further second shows that the running mission does not bring the offer back.
    runtime.Advance(1.0f);
    EXPECT_FALSE(Shown("RecoverBtn")) << "never offered while the mission runs";
}

TEST_F(PlayMenusScenario, StarModeWithdrawsTheRecoveryOfferAndKeepsItAway) {
    runtime.Step();
    ASSERT_TRUE(Shown("RecoverBtn"));
    game::StarManager& star = *container->starManager;
    // One whole level interval is enough to enter star mode, as the assertion after the next frame
    // confirms.
    star.ChangeValue(star.LEVEL_INTERVAL);
    runtime.Step();
    ASSERT_TRUE(star.IsStarState());
    EXPECT_FALSE(Shown("RecoverBtn"));
    runtime.Advance(1.0f);
    EXPECT_FALSE(Shown("RecoverBtn")) << "never offered in star mode";
}

TEST_F(PlayMenusScenario, TheSniperScopeWithdrawsTheRecoveryOfferUntilItGoesDown) {
    runtime.Step();
    ASSERT_TRUE(Shown("RecoverBtn"));
    // Rounds are stored before the rifle is selected, so it has ammunition when it comes to hand.
    engine::SaveStore::Save(game::SaveKey::WithId(game::SaveKey::Ammo, game::WeaponId::Sniper), 5);
    auto* select = engine::FindObjectOfType<game::WeaponSelectDialog>(true);
    ASSERT_NE(select, nullptr);
    select->Select(game::WeaponId::Sniper);
    runtime.Step();
    // The aim button is a toggle: this press raises the scope and the second one lowers it.
    Press("AimBtn");
    EXPECT_FALSE(Shown("RecoverBtn")) << "the scope coming up withdraws it";
    runtime.Advance(1.0f);
    EXPECT_FALSE(Shown("RecoverBtn")) << "never offered through the scope";
    Press("AimBtn");
    runtime.Step();
    EXPECT_TRUE(Shown("RecoverBtn")) << "offered again once the scope is down";
}

TEST_F(PlayMenusScenario, TheRecoveryVideoRestoresLifeAndASkipOnlySaysSo) {
    auto* status = container->player->GetComponent<game::PlayerStatus>();
    // Life starts at 100, so this leaves 30, far enough below the cap for a refill to show.
    status->ChangeLife(-70.0f);
    ASSERT_NEAR(status->life, 30.0f, 0.01f);
    runtime.Step();
    ASSERT_TRUE(Shown("RecoverBtn")) << "offered outside missions with a video ready";

    // The outcome is scripted before the video is started, because the provider reports it when
    // the video plays.
    ads.secondary->nextResult = engine::SecondaryAdProvider::ShowResult::Skipped;
    Press("RecoverBtn");
    Press("RecoverPlayBtn");
    EXPECT_EQ(ToastText(), "Skipped");
    // A skipped video must leave life exactly where it was.
    EXPECT_NEAR(status->life, 30.0f, 0.01f);

    runtime.Step();
    ads.secondary->nextResult = engine::SecondaryAdProvider::ShowResult::Finished;
    Press("RecoverBtn");
    Press("RecoverPlayBtn");
    EXPECT_NEAR(status->life, 100.0f, 0.01f) << "30 + 100 is capped at 100";
    EXPECT_EQ(ToastText(), "I am overflowing with life!");
    EXPECT_FALSE(Shown("RecoverDialog"));

    auto* dialog = engine::FindObjectOfType<game::RecoverDialog>(true);
    using L = engine::Device::Language;
    // Spanish expects the English wording here; of these three languages only Japanese has its
    // own.
    for (auto [language, text] : {std::pair{L::English, "Skipped"}, std::pair{L::Japanese, "スキップ"},
                                  std::pair{L::Spanish, "Skipped"}}) {
        engine::Device::SetSystemLanguage(language);
        // Called directly, so each language is tried without playing another video.
        dialog->OnSkipped();
        runtime.Step();
        EXPECT_EQ(ToastText(), text) << engine::Device::LanguageName(language);
    }
    // Drops the language override set in the loop.
    engine::Device::ClearSystemLanguage();
}

}  // namespace
