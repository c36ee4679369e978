// Music and the effect catalogue on the play scene's real sound objects: the track chosen for each
// situation, switching without restarts, the fade-out and the silence after it, effects by exact
// name, and the shipped volumes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/content/SoundTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/mission/ActManager.h"
#include "game/sound/BGMManager.h"
#include "game/sound/GeneralSE.h"
#include "game/sound/SoundParam.h"
#include "game/wanted/StarManager.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/LoggedErrors.h"
#include "tests/common/MissionController.h"
#include "tests/common/TempDir.h"

using engine::GameObject;
using game::ActManager;
using game::BGMManager;
using game::GeneralSE;

namespace {

// Construction ends one frame into free roaming, so a test starts with the roaming loop playing
// and one play of it already recorded. Tests then change the static mission state, the mission id
// and the wanted value, and call UpdateBGM themselves to have the track chosen.
class SoundTest : public ::testing::Test {
  protected:
    SoundTest() {
        runtime.BeginBuild();
        GameObject& managers = GameObject::Create("Managers");
        container = &managers.AddComponent<game::AssetContainer>();
        star = &managers.AddComponent<game::StarManager>();
        container->starManager = *star;
        act = &testing_support::AddMissionController();
        se = &game::BuildGeneralSE(managers);
        // Built last because it takes the container and the mission controller; it also registers
        // itself in the container, which the first test checks.
        bgm = &game::BuildBGMManager(*container, *act);
        runtime.EndBuild();
        runtime.Step();
    }

    // Dereferenced without a check, so the runtime has to be running on the recording audio
    // backend.
    engine::NullAudioBackend& Recorder() { return *engine::AudioSystem::Current().recorder(); }
    // Counts how often a clip was started, so a count still at 1 after a second request proves
    // there was no restart.
    int Plays(const std::string& clip) { return Recorder().PlayCount(clip); }
    /// Puts the mission state and the wanted level into a situation.
    void Situation(bool mission, int id, bool chase) {
        ActManager::state = mission ? ActManager::State::Act : ActManager::State::None;
        act->currentID = id;
        // One full interval is the start of the first wanted level, enough for a chase; 0 is none.
        star->value = chase ? star->LEVEL_INTERVAL : 0;
    }

    testing_support::GameRuntime game{"brakvale-sound"};
    engine::Runtime& runtime = game.runtime();
    game::AssetContainer* container = nullptr;
    game::StarManager* star = nullptr;
    ActManager* act = nullptr;
    GeneralSE* se = nullptr;
    BGMManager* bgm = nullptr;
};

TEST_F(SoundTest, TheSceneStartsOnTheFreeRoamingLoopAtItsVolume) {
    EXPECT_EQ(bgm->current, "ordinal_A");
    EXPECT_EQ(Plays("ordinal_A"), 1);
    EXPECT_TRUE(bgm->aud->isPlaying());
    EXPECT_TRUE(bgm->aud->loop);
    EXPECT_FLOAT_EQ(bgm->aud->volume, bgm->vol_ordinal_A);
    EXPECT_EQ(container->bgmManager.get(), bgm);
}

TEST_F(SoundTest, TheMusicFollowsMissionsAndTheChase) {
    struct Case {
        const char* playing;  // track before the call
        bool mission;
        int id;
        bool chase;
        const char* expected;
    };
    // Missions 3 and 14 bring the battle track, and mission 14 keeps it even in a chase. Missions
    // 0, 1 and 9 have no track of their own: a chase gives Star, otherwise the roaming loop plays.
    // Outside a mission the id is ignored, so a leftover 3 does not bring the battle track.
    const Case cases[] = {
        {"ordinal_A", true, 3, false, "battle"},    {"Star", true, 9, true, "Star"},
        {"ordinal_A", true, 9, false, "ordinal_A"}, {"ordinal_A", true, 0, true, "Star"},
        {"ordinal_A", true, 1, false, "ordinal_A"}, {"battle", true, 14, true, "battle"},
        {"ordinal_A", false, 3, true, "Star"},      {"Star", false, 3, false, "ordinal_A"},
        {"battle", false, 5, false, "ordinal_A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playing) + " mission " + (c.mission ? std::to_string(c.id) : "none") +
                     (c.chase ? " chase" : ""));
        // Starts from a known track, so the rows cover both a switch and a track that is kept.
        bgm->Play(c.playing);
        Situation(c.mission, c.id, c.chase);
        bgm->UpdateBGM();
        EXPECT_EQ(bgm->current, c.expected);
        // The manager's own name for the track and the clip in the audio source are checked apart,
        // since one could change without the other.
        EXPECT_EQ(bgm->aud->clip->name, c.expected);
        EXPECT_FLOAT_EQ(bgm->aud->volume,
                        engine::Resources::Load<game::SoundParam>("Sound/SoundParam")->MusicVol(c.expected));
    }
}

TEST_F(SoundTest, AskingForTheTrackAlreadyPlayingDoesNotRestartIt) {
    bgm->Play(BGMManager::Star);
    runtime.Advance(1.0f);
    const float into = bgm->aud->time();
    // The track must be well under way first; at a time near 0 a restart would go unseen by the
    // last comparison.
    ASSERT_GT(into, 0.5f);
    // This situation selects Star as well, so the request comes once through UpdateBGM and once
    // directly.
    Situation(false, 0, true);
    bgm->UpdateBGM();
    bgm->Play(BGMManager::Star);
    EXPECT_EQ(Plays("Star"), 1);
    EXPECT_GE(bgm->aud->time(), into);
}

TEST_F(SoundTest, AfterAFadeTheMusicStaysSilentUntilATrackIsAskedFor) {
    bgm->StartFadeout();
    runtime.Advance(0.5f);
    EXPECT_TRUE(bgm->aud->isPlaying()) << "still fading";
    EXPECT_LT(bgm->aud->volume, bgm->vol_ordinal_A);
    // This is the length of a whole fade for a volume that falls by fo_speed a second. At a volume
    // of 0.4 and a speed of 0.2, say, it is 2 s; with the 0.5 s already run, the checks come half
    // a second after the end.
    runtime.Advance(bgm->vol_ordinal_A / bgm->fo_speed);
    EXPECT_FALSE(bgm->isFadeout);
    EXPECT_EQ(bgm->current, "None");
    EXPECT_FALSE(bgm->aud->isPlaying());
    runtime.Advance(5.0f);
    EXPECT_FALSE(bgm->aud->isPlaying()) << "nothing restarts it on its own";

    // Silence ends only through a request like this one, which also has to undo the volume the
    // fade brought down.
    bgm->UpdateBGM();
    EXPECT_EQ(bgm->current, "ordinal_A");
    EXPECT_TRUE(bgm->aud->isPlaying());
    EXPECT_FLOAT_EQ(bgm->aud->volume, bgm->vol_ordinal_A) << "the track's own volume is back";
}

TEST_F(SoundTest, EffectsPlayByTheirExactNameAtTheirVolume) {
    for (std::string_view name : GeneralSE::CATALOGUE) {
        SCOPED_TRACE(std::string(name));
        const int before = Plays(std::string(name));
        se->Play(name);
        EXPECT_EQ(Plays(std::string(name)), before + 1);
        // The newest record is the effect just played, as no frame runs in between that could
        // start another sound.
        EXPECT_FLOAT_EQ(Recorder().plays().back().volume, se->Find(name)->vol);
        EXPECT_TRUE(Recorder().plays().back().oneShot);
    }
    // The total over all clips is compared, so a wrong name that set off some other effect would
    // show too.
    const size_t count = Recorder().plays().size();
    se->Play("Sleep");
    se->Play("star_increase");
    se->Play("");
    EXPECT_EQ(Recorder().plays().size(), count) << "wrong case or unknown names play nothing";
}

TEST(SoundParam, BadVolumesAreRefusedNamingTheField) {
    struct Case {
        const char* field;
        std::function<void(nlohmann::json&)> change;
    };
    // The effect names must match the catalogue both ways: an extra name is refused like a missing
    // one. The other rows are a fade speed of 0, which would never reach silence, a volume above
    // 1, and a text where a number belongs.
    const Case cases[] = {
        {"fo_speed", [](nlohmann::json& d) { d["fo_speed"] = 0.0; }},
        {"Sleep", [](nlohmann::json& d) { d["effects"]["Sleep"] = 0.5; }},
        {"clear_short", [](nlohmann::json& d) { d["effects"].erase("clear_short"); }},
        {"ordinal_A", [](nlohmann::json& d) { d["music"]["ordinal_A"] = 1.5; }},
        {"getItem", [](nlohmann::json& d) { d["effects"]["getItem"] = "loud"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        testing_support::TempDir assets("brakvale-soundparam");
        std::ifstream shipped(std::string(BRAKVALE_SOURCE_DIR) + "/assets/Sound/SoundParam.json");
        nlohmann::json doc = nlohmann::json::parse(shipped);
        c.change(doc);
        std::filesystem::create_directories(assets.path() / "Sound");
        std::ofstream(assets.path() / "Sound" / "SoundParam.json") << doc.dump();

        engine::RuntimeDef def = engine::DefaultRuntimeDef();
        // The folder is set before the runtime is made, so the load finds the changed file and not
        // the shipped one.
        def.assetsDir = assets.path();
        engine::Runtime runtime(def);
        testing_support::ExpectLoggedError refused(c.field);
        EXPECT_FALSE(engine::Resources::Load<game::SoundParam>(game::SoundParam::PATH));
        EXPECT_NE(engine::Resources::LastError().find(c.field), std::string::npos)
            << engine::Resources::LastError();
    }
}

}  // namespace
