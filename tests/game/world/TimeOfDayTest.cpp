// The clock, the sky phases, the main light and the night lights, on a small stage: a sun, one
// night light group, the clock shown on a text. Read as a player would: the clock text, the sky in
// force, the light's intensity, whether the lamp burns, and the stored "TIME".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/content/Content.h"
#include "game/foundation/SaveKey.h"
#include "game/world/IlluminationManager.h"
#include "game/world/NightLight.h"
#include "game/world/Sky.h"
#include "game/world/TimeManager.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class TimeOfDayTest : public ::testing::Test {
  protected:
    TimeOfDayTest() {
        game::RegisterContent();
        runtime = testing_support::MakeStoreRuntime(folder.path());
    }

    /// The stage with the clock at `time` (and the lamp burning or not before the start).
    void Start(float time, bool lampOn = false) {
        PlayerPrefs::SetFloat(game::SaveKey::Time, time);
        GameObject& group = GameObject::Create("Lamps");
        lamp = &GameObject::Create("Lamp", &group.transform());
        lamp->SetActive(lampOn);
        group.AddComponent<game::NightLight>().lights.emplace_back(*lamp);
        GameObject& sunObject = GameObject::Create("Sun");
        sun = &sunObject.AddComponent<engine::Light>(engine::Light::Type::Directional);
        sun->intensity = 0.5f;
        GameObject& host = GameObject::Create("TimeOfDay");
        auto& illumination = host.AddComponent<game::IlluminationManager>();
        sky = &host.AddComponent<game::Sky>();
        sky->light = *sun;
        sky->illuminationManager = illumination;
        clock = &host.AddComponent<game::TimeManager>();
        clock->timeTxt = GameObject::Create("ClockTxt").AddComponent<engine::Text>();
        runtime->Step(1);
    }

    /// A fresh runtime on the same store (the next case).
    void Restart() {
        runtime.reset();
        runtime = testing_support::MakeStoreRuntime(folder.path());
    }

    std::string ClockText() const { return clock->timeTxt->text; }
    static float Stored() { return PlayerPrefs::GetFloat(game::SaveKey::Time); }
    /// Runs `seconds` of game time in whole frames.
    void Run(float seconds) { runtime->Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    testing_support::TempDir folder{"brakvale-time"};
    std::unique_ptr<engine::Runtime> runtime;
    GameObject* lamp = nullptr;
    engine::Light* sun = nullptr;
    game::Sky* sky = nullptr;
    game::TimeManager* clock = nullptr;
};

TEST_F(TimeOfDayTest, EachStartShowsItsPhaseAtOnce) {
    struct Case {
        float time;
        const char* text;
        const char* skyName;
        float light;
        bool lampAfter;  // the lamp starts on for morning, off otherwise
    };
    const std::vector<Case> cases{
        {0.0f, "00:00", "sky5X5", 0.2f, true},     {238.0f, "03:58", "sky5X5", 0.2f, true},
        {240.0f, "04:00", "sky5X2", 0.6f, false},  {480.0f, "08:00", "sky5X3", 1.0f, false},
        {1019.0f, "16:59", "sky5X3", 1.0f, false}, {1020.0f, "17:00", "sky5X4", 0.6f, false},
        {1080.0f, "18:00", "sky5X5", 0.2f, true},  {1439.0f, "23:59", "sky5X5", 0.2f, true},
    };
    for (const Case& c : cases) {
        Restart();
        const bool morning = std::string(c.skyName) == "sky5X2";
        Start(c.time, morning);
        EXPECT_EQ(ClockText(), c.text);
        EXPECT_EQ(sky->skyMatName, c.skyName) << c.text;
        EXPECT_FLOAT_EQ(sun->intensity, c.light) << c.text;
        // Day and evening starts leave the lamps as the scene had them (off here).
        EXPECT_EQ(lamp->activeSelf(), c.lampAfter) << c.text;
        ASSERT_TRUE(engine::RenderSettings::skybox) << c.text;
        EXPECT_EQ(engine::RenderSettings::fogColor, engine::RenderSettings::skybox->skyHorizon) << c.text;
    }
}

TEST_F(TimeOfDayTest, TheClockRollsOverMidnightOneMinuteASecond) {
    Start(1439.0f);
    EXPECT_EQ(ClockText(), "23:59");
    Run(1.0f);
    EXPECT_EQ(ClockText(), "00:00");
    EXPECT_FLOAT_EQ(Stored(), 0.0f);
    Run(1.0f);
    EXPECT_EQ(ClockText(), "00:01");
    EXPECT_FLOAT_EQ(Stored(), 1.0f);
}

TEST_F(TimeOfDayTest, SleepingAtTenWakesAtFourWithTheMorningSkyAndTheLampsOut) {
    game::TimeManager::timeForward = 360;
    Start(1320.0f, true);
    EXPECT_EQ(ClockText(), "04:00");
    EXPECT_FLOAT_EQ(Stored(), 240.0f);
    EXPECT_EQ(sky->skyMatName, "sky5X2");
    EXPECT_FLOAT_EQ(sun->intensity, 0.6f);
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(game::TimeManager::timeForward, 0);
}

TEST_F(TimeOfDayTest, AStartJustBeforeMorningJumpsAtFourWithoutAFade) {
    Start(238.0f, true);
    EXPECT_FLOAT_EQ(sun->intensity, 0.2f);
    Run(1.5f);  // 03:59
    EXPECT_FLOAT_EQ(sun->intensity, 0.2f);
    Run(1.0f);  // 04:00
    EXPECT_FLOAT_EQ(sun->intensity, 0.6f);
    EXPECT_EQ(sky->skyMatName, "sky5X2");
    EXPECT_FALSE(lamp->activeSelf());
}

TEST_F(TimeOfDayTest, TheLightFadesOverTheFourMinutesBeforeEachChange) {
    struct Case {
        float start;  // a minute before the fade begins
        float from, to;
    };
    for (const Case& c : {Case{235.0f, 0.2f, 0.6f}, Case{355.0f, 0.6f, 1.0f}, Case{1015.0f, 1.0f, 0.6f},
                          Case{1075.0f, 0.6f, 0.2f}}) {
        Restart();
        Start(c.start);
        ASSERT_FLOAT_EQ(sun->intensity, c.from);
        Run(3.5f);  // two and a half minutes into the fade
        const float halfway = (c.from + c.to) * 0.5f;
        EXPECT_NEAR(sun->intensity, halfway + (c.to - c.from) * 0.125f, 0.03f) << c.start;
        Run(2.0f);  // past the change
        EXPECT_FLOAT_EQ(sun->intensity, c.to) << c.start;
    }
}

TEST_F(TimeOfDayTest, TheNightPhaseLightsTheLampsAndTheClockStandsStillAtTimeScaleZero) {
    Start(1079.0f);
    EXPECT_FALSE(lamp->activeSelf());
    Run(1.0f);
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_EQ(sky->skyMatName, "sky5X5");
    engine::Time::timeScale = 0.0f;
    Run(5.0f);
    EXPECT_EQ(ClockText(), "18:00");
    EXPECT_FLOAT_EQ(Stored(), 1080.0f);
    engine::Time::timeScale = 1.0f;
    Run(1.0f);
    EXPECT_EQ(ClockText(), "18:01");
}

}  // namespace
