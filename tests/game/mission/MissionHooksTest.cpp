// What a mission hands to the rest of the game, seen from outside: the interstitial thresholds of a
// quit and of closing the clear dialog (read from the ad provider), the banner over the mission
// screens, the clear dialog's rate button, the distance on the radar dots of long-range missions, and the
// music at staging, at the clear and at the hand-back to the city.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Links.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ClearDialog.h"
#include "game/mission/MD_Info.h"
#include "game/player/CamParent.h"
#include "game/services/AdManager.h"
#include "game/sound/BGMManager.h"
#include "game/ui/RadarMarker.h"
#include "game/vehicle/ControlSwitch.h"
#include "game/wanted/StarManager.h"
#include "tests/common/ScriptedAds.h"
#include "tests/game/mission/MissionFixture.h"

namespace mission_test {

namespace {

// Checks what missions cause elsewhere by pressing the real buttons by name and reading the
// scripted ad provider, the link and audio recorders, the radar dots and the music manager. The
// clear dialog is reached either by playing mission 0 to its end or, once that has been done, by
// asking the manager to show it again. The cases of a table share one scene and its static
// counters, so each sets the points, clear counts or music it depends on, and running totals are
// compared as differences.
constexpr int kPark = 17;  // mission 0's place
using game::AdManager;
using game::BGMManager;
using game::SaveKey;

// Being found by name counts as being on screen, so the checks that expect false rely on Find
// passing over hidden objects.
bool Shown(const char* name) {
    return GameObject::Find(name) != nullptr;
}

}  // namespace

class MissionHooksTest : public MissionFixture {
  protected:
    // The base fixture is built first, so the play scene has already loaded and run a frame when
    // the ad provider is installed.
    MissionHooksTest() : ads(testing_support::ScriptedAds::Install(false, true)) {
        ads.secondary->hasBanner = true;
    }

    /// Clicks the named button on screen, then runs a frame.
    void Press(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        // A fatal failure here leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_NE(object, nullptr) << name << " is not on screen";
        object->GetComponent<engine::Button>()->OnPointerClick();
        runtime().Step();
    }
    // Writes the clear count directly, without playing the mission. Passing false stores 0, which
    // also undoes what an earlier case set.
    static void SetCleared(int id, bool cleared) {
        engine::SaveStore::Save(SaveKey::MissionKey(id, SaveKey::ClearCount), cleared ? 1 : 0);
    }
    /// Plays mission 0 to its clear dialog.
    void ClearMissionZero() {
        Stage(0, kPark);
        const Vector3 from = generator().mpHolder->At(kPark).start->position();
        // Targets() returns its own vector, so the generator's list can shrink with each defeat
        // without disturbing this loop.
        for (game::ObjStatus* target : Targets()) {
            Defeat(*target, from);
        }
        // Lets the clear sequence run with its real waits, for at most 1800 frames, and stops as
        // soon as the dialog appears.
        for (int frame = 0; frame < 60 * 30 && !Shown("ClearDialog"); ++frame) {
            runtime().Step();
        }
        ASSERT_TRUE(Shown("ClearDialog"));
    }
    /// A mission point where mission `id` may take place.
    static int PointOf(int id) {
        // A first place of -1 means the mission is not tied to a place, so a random general point
        // is used and the position can differ between runs.
        const int first = game::TransMethod::GetMDInfo(id)->places.front();
        return first == -1 ? generator().mpHolder->GetRandomFromGeneral() : first;
    }
    // Looked up anew on each call, so it gives the current scene's manager after a reload.
    static BGMManager& Music() { return *engine::FindObjectOfType<game::AssetContainer>()->bgmManager; }

    testing_support::ScriptedAds ads;
};

TEST_F(MissionHooksTest, AQuitHandsThresholdFiveToTheReloadedCity) {
    struct Case {
        int points;  // gathered before the quit
        int shown;
        int after;
    };
    // The quit itself adds a point. From 2 the total is 3, below five, so nothing is shown and the
    // 3 is kept; from 4 it reaches 5, so one ad is shown and the count returns to 0.
    for (const Case c : {Case{2, 0, 3}, Case{4, 1, 0}}) {
        SCOPED_TRACE(c.points);
        Stage(0, kPark);
        // Set after staging and just before the quit, so neither the previous case nor the staging
        // affects the total.
        AdManager::interPointCount = c.points;
        const int before = ads.secondary->defaultShown;
        Press("MissionInfoBtn");
        Press("MissionQuitBtn");
        runtime().Step(2);  // the reload, then the new scene's start
        EXPECT_EQ(ads.secondary->defaultShown - before, c.shown);
        EXPECT_EQ(AdManager::interPointCount, c.after);
        EXPECT_EQ(AdManager::thresFromPreScene, 0) << "the threshold is used once";
    }
}

TEST_F(MissionHooksTest, ClosingTheClearDialogCountsTowardsThresholdFourOnceMissionTwoIsCleared) {
    ClearMissionZero();
    EXPECT_TRUE(ads.secondary->bannerShown) << "the dialog shows the banner";
    Press("ClearCloseBtn");
    EXPECT_FALSE(ads.secondary->bannerShown);

    struct Case {
        const char* name;
        bool missionTwoCleared;
        bool watchedVideo;
        int points;  // before the close
        int shown;
        int after;
    };
    // Closing adds a point only if mission 2 is cleared and no video was watched. The first and
    // last rows therefore stay at 3, although one more point would have reached the threshold.
    const Case cases[] = {
        {"before mission 2 no points", false, false, 3, 0, 3},
        {"3 + 1 reaches 4", true, false, 3, 1, 0},
        {"1 + 1 stays below 4", true, false, 1, 0, 2},
        {"a video watched from the dialog", true, true, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCleared(2, c.missionTwoCleared);
        // Opens the dialog again without another run, so only the save flag, the video and the
        // points differ between cases.
        manager().DispClearDialog();
        runtime().Step();
        if (c.watchedVideo) {
            Press("DoubleRewardBtn");
            EXPECT_TRUE(Shown("DoubledTxt")) << "the finished video doubled the reward";
        }
        // Set after the video, so whatever watching it does to the count cannot blur the effect of
        // the close.
        AdManager::interPointCount = c.points;
        const int before = ads.secondary->defaultShown;
        Press("ClearCloseBtn");
        EXPECT_EQ(ads.secondary->defaultShown - before, c.shown);
        EXPECT_EQ(AdManager::interPointCount, c.after);
    }
}

TEST_F(MissionHooksTest, TheMissionListAndTheBriefingShowTheBannerUntilPlayGoesOn) {
    struct Step {
        const char* press;
        bool banner;
    };
    // The order matters: each press needs the screen that the one before it opened. The first four
    // go in and back out to the city, and the last three go in again and start the mission, which
    // the briefing check below needs.
    const Step fromList[] = {
        {"MissionBtn", true}, {"MissionItem_0", true}, {"ReturnBtn", true}, {"MissionListCloseBtn", false},
        {"MissionBtn", true}, {"MissionItem_0", true}, {"StartBtn", false}};
    for (const Step& step : fromList) {
        SCOPED_TRACE(step.press);
        Press(step.press);
        EXPECT_EQ(ads.secondary->bannerShown, step.banner);
    }
    Press("MissionInfoBtn");
    EXPECT_TRUE(ads.secondary->bannerShown) << "the briefing during the mission";
    Press("CloseBtn");
    EXPECT_FALSE(ads.secondary->bannerShown);
}

TEST_F(MissionHooksTest, TheClearDialogOffersRatingOnlyOnceMissionThreeOrFourIsCleared) {
    ClearMissionZero();
    struct Case {
        int cleared;  // -1: neither
        bool shown;
    };
    for (const Case c : {Case{-1, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE(c.cleared);
        // For -1 both comparisons are false, so both missions are stored as not cleared; the other
        // cases set one and reset the other.
        SetCleared(3, c.cleared == 3);
        SetCleared(4, c.cleared == 4);
        manager().DispClearDialog();
        runtime().Step();
        EXPECT_EQ(Shown("ClearRateBtn"), c.shown);
        if (c.shown) {
            Press("ClearRateBtn");
            const auto& opened = engine::Links::Current().recorder()->opened;
            // Stops here if no link was opened, because back() on an empty list is undefined.
            ASSERT_FALSE(opened.empty());
            // Searching backwards from position 0 can only match at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(opened.back().rfind("https://", 0), 0u) << "the store page";
        }
        Press("ClearCloseBtn");
    }
}

TEST_F(MissionHooksTest, TargetDotsShowTheirDistanceOnlyInLongRangeMissions) {
    struct Case {
        int id;
        bool distance;
    };
    for (const Case c : {Case{0, false}, Case{3, true}}) {
        SCOPED_TRACE(c.id);
        const auto info = game::TransMethod::GetMDInfo(c.id);
        // Guards the case table against the mission data: if a mission's long-range flag changed,
        // the test stops here instead of failing on the dots.
        ASSERT_EQ(info->useTask_Range_Long, c.distance) << "the shipped mission";
        Stage(c.id, PointOf(c.id));
        runtime().Step();
        // Distances are measured from the current camera rig, not from the player object.
        const engine::Transform& rig =
            *engine::FindObjectOfType<game::AssetContainer>()->controlSwitch->GetCurrentCamPrent();
        const auto targets = Targets();
        ASSERT_FALSE(targets.empty());
        for (game::ObjStatus* target : targets) {
            ASSERT_TRUE(target->marker);
            auto* dot = target->marker->GetComponent<game::RadarMarker>();
            EXPECT_EQ(dot->distanceTxt->gameObject().activeSelf(), c.distance);
            if (c.distance) {
                const Vector3 at = target->transform().position();
                const Vector3 centre = rig.position();
                // The target is put at the rig's height first, so only ground distance counts, and
                // the cast drops the fraction. A target 30 m away along x, 40 m along z and 10 m
                // higher reads "50m", and 50.9 m would read the same.
                const int metres = static_cast<int>(Vector3::Distance({at.x, centre.y, at.z}, centre));
                EXPECT_EQ(dot->distanceTxt->text, std::to_string(metres) + "m");
            }
        }
    }
}

TEST_F(MissionHooksTest, StagingChoosesTheMusicWithoutRestartingTheTrackAlreadyPlaying) {
    auto* star = engine::FindObjectOfType<game::StarManager>();
    auto& recorder = *engine::AudioSystem::Current().recorder();
    struct Case {
        const char* playing;
        int id;
        bool chase;
        const char* expected;
    };
    // A chase takes precedence and gives "Star"; without one, mission 3 brings "battle" and
    // mission 9 leaves the city track alone. In the rows where playing and expected are equal, the
    // track must go on without a restart.
    const Case cases[] = {
        {"ordinal_A", 3, false, "battle"},    {"Star", 9, true, "Star"},
        {"ordinal_A", 9, false, "ordinal_A"}, {"ordinal_A", 0, true, "Star"},
        {"battle", 3, false, "battle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playing) + " then mission " + std::to_string(c.id));
        BGMManager& music = Music();
        music.Play(c.playing);
        star->value = c.chase ? star->LEVEL_INTERVAL : 0;
        // Counted after the setup's own Play call, so the difference holds only what the staging
        // started.
        const int plays = recorder.PlayCount(c.expected);
        Stage(c.id, PointOf(c.id));
        EXPECT_EQ(music.current, c.expected);
        EXPECT_EQ(music.aud->clip->name, c.expected);
        // One side is made a std::string so that the text is compared; two plain char pointers
        // would compare addresses.
        EXPECT_EQ(recorder.PlayCount(c.expected) - plays, c.expected == std::string(c.playing) ? 0 : 1)
            << "a track already playing goes on";
    }
}

TEST_F(MissionHooksTest, ARetriedBattleMissionStartsOnTheBattleMusic) {
    Stage(3, PointOf(3));
    manager().Retry();
    // One step more than the reload itself, so the new scene has also run a frame before the music
    // is read.
    runtime().Step(2);  // the reload stages the mission again
    ASSERT_TRUE(game::ActManager::IsOnAct());
    EXPECT_EQ(Music().current, "battle");
    EXPECT_TRUE(Music().aud->isPlaying());
}

TEST_F(MissionHooksTest, TheClearFadesTheMusicOutAndTheReturnToTheCityChoosesItAgain) {
    ClearMissionZero();
    EXPECT_EQ(Music().current, "None") << "faded out during the clear sequence";
    Press("ClearCloseBtn");
    // Closing the dialog does not bring the music back at once; it stays off until the dialog's
    // own interval has passed.
    EXPECT_EQ(Music().current, "None");
    // The dialog is closed by now, so the search has to include inactive objects. The extra 0.1 s
    // carries the clock just past the interval.
    runtime().Advance(engine::FindObjectOfType<game::ClearDialog>(true)->interval_CloseToResumeBGM + 0.1f);
    EXPECT_EQ(Music().current, "ordinal_A");
    EXPECT_TRUE(Music().aud->isPlaying());
}

}  // namespace mission_test
