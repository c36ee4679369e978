// The wanted-level meter as the player meets it: the doubled filling below level 1, star mode and
// its drain pause, the level read from the meter, the end of star mode and its doubled drain, the
// record and its text and toast, and a meter frozen by a game over.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "tests/game/wanted/WantedFixture.h"

namespace wanted_test {
namespace {

using engine::PlayerPrefs;
using game::SaveKey;

class StarManagerTest : public WantedFixture {
  protected:
    void SetUp() override { Build(); }
    bool Shown() const { return ui->gameObject().activeSelf(); }
};

TEST_F(StarManagerTest, TwoHitsOfThirtyFromZeroMakeSixtyThenOneHundredTwentyAndStarModePausesTheDrain) {
    ASSERT_EQ(star->LEVEL_INTERVAL, 100);
    EXPECT_FALSE(Shown());
    star->ChangeValue(30);
    EXPECT_FLOAT_EQ(star->value, 60.0f);  // doubled below level 1
    EXPECT_TRUE(Shown());
    star->ChangeValue(30);
    EXPECT_FLOAT_EQ(star->value, 120.0f);  // still doubled: the meter stood at level 0
    runtime().Step();                      // this frame drains once, then sees level 1
    const float reached = star->value;
    EXPECT_TRUE(star->IsStarState());
    EXPECT_TRUE(star->pauseDecrease);
    EXPECT_EQ(ui->levelTxt->text, "Lv 1");
    EXPECT_EQ(ui->starIcon->color, ui->starIcon_battle);

    runtime().Advance(1.9f);
    EXPECT_FLOAT_EQ(star->value, reached);  // paused
    runtime().Advance(1.0f);
    EXPECT_FALSE(star->pauseDecrease);
    EXPECT_NEAR(star->value, reached - star->decreaseSpeed_base * 0.9f, star->decreaseSpeed_base * 0.1f);
}

TEST_F(StarManagerTest, TheLevelAndTheSliderComeFromTheTruncatedMeter) {
    struct Case {
        float value;
        int level;
        float slider;
    };
    const std::array<Case, 5> cases{
        {{0.0f, 0, 0.0f}, {99.9f, 0, 0.999f}, {100.0f, 1, 0.0f}, {199.9f, 1, 0.999f}, {250.0f, 2, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        star->value = c.value;
        EXPECT_EQ(star->GetLevel(), c.level);
        EXPECT_NEAR(star->GetSliderValue(), c.slider, 1e-3f);
    }
}

TEST_F(StarManagerTest, StarModeEndingPlaysFinishAndDoublesTheDrainUntilTheNextHit) {
    star->ChangeValue(75);    // 150, display shown
    runtime().Advance(2.5f);  // past the pause
    SetValue(99.0f);
    ASSERT_EQ(star->GetLevel(), 0);
    EXPECT_EQ(Sounds().back(), "Star_Finish");
    EXPECT_EQ(ui->starIcon->color, ui->starIcon_normal);
    EXPECT_FLOAT_EQ(star->decreaseSpeed_real, 2.0f * star->decreaseSpeed_base);
    runtime().Step();
    EXPECT_EQ(ui->starIconAnim->currentStateName(), "Minify");

    star->ChangeValue(1);
    EXPECT_FLOAT_EQ(star->decreaseSpeed_real, star->decreaseSpeed_base);
}

TEST_F(StarManagerTest, TheRecordTextShowsFromRecordThreeWithinTwoLevelsOfIt) {
    struct Case {
        int storedRecord;
        float value;
        bool shown;
    };
    const std::array<Case, 5> cases{{
        {2, 200.0f, false},  // record 2 (not a new one at level 2)
        {2, 300.0f, true},   // reaching 3 makes the record 3
        {5, 200.0f, false},  // three below the record
        {5, 300.0f, true},   // two below
        {5, 500.0f, true},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedRecord * 1000 + static_cast<int>(c.value));
        PlayerPrefs::SetInt(SaveKey::Record_StarLevel, c.storedRecord);
        SetValue(0.0f);
        SetValue(c.value);
        EXPECT_EQ(ui->levelRecordTxt->gameObject().activeSelf(), c.shown);
    }
}

TEST_F(StarManagerTest, ReachingLevelFourOverARecordOfThreeStoresItWithSoundToastAndRedLevel) {
    PlayerPrefs::SetInt(SaveKey::Record_StarLevel, 3);
    SetValue(350.0f);
    EXPECT_EQ(ui->levelTxt->color, ui->levelTxtColor_original);
    SetValue(400.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKey::Record_StarLevel), 4);
    EXPECT_EQ(Sounds().back(), "Star_Record");
    EXPECT_EQ(LastToast(), "New record\nLv 4");
    EXPECT_EQ(ui->levelTxt->color, engine::Color::red);
    EXPECT_EQ(ui->levelRecordTxt->text, "Record\nLv 4");
    SetValue(350.0f);  // a fall keeps the record and restores the colour
    EXPECT_EQ(Sounds().back(), "Star_Decrease");
    EXPECT_EQ(ui->levelTxt->color, ui->levelTxtColor_original);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKey::Record_StarLevel), 4);
    SetValue(450.0f);  // a rise below the record
    EXPECT_EQ(Sounds().back(), "Star_Increase");
}

TEST_F(StarManagerTest, AfterAGameOverTheMeterNeitherRisesNorFalls) {
    star->ChangeValue(20);
    game::TransData::isGameOver = true;
    star->ChangeValue(50);
    EXPECT_FLOAT_EQ(star->value, 40.0f);
    runtime().Advance(3.0f);
    EXPECT_FLOAT_EQ(star->value, 40.0f);
}

}  // namespace
}  // namespace wanted_test
