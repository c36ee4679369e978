/*
 * Keeps a draining point meter and reacts when the level derived from it changes. ChangeValue and
 * the drain only move the value; Update then compares the level with preLevel and passes a
 * difference to LevelUpdated, which checks the record and picks one of four transitions. Sounds,
 * music and level text therefore follow at the next Update, not inside ChangeValue. Delayed steps,
 * such as ending a drain pause or bringing the music back, go through Invoke.
 */
#include "game/wanted/StarManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/mission/ActManager.h"
#include "game/services/RecoverBtn.h"
#include "game/sound/BGMManager.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/UIinPlay.h"
#include "game/wanted/StarUI.h"

namespace game {

namespace {
/// The record text is shown from this record on, while the level is within RECORD_NEAR of it.
constexpr int RECORD_TEXT_FROM = 3;
constexpr int RECORD_NEAR = 2;
}  // namespace

void StarManager::Awake() {
    // GetLevel and GetSliderValue both divide by this, and an integer division by zero is
    // undefined.
    ENGINE_ASSERT(LEVEL_INTERVAL > 0, "StarManager needs a LEVEL_INTERVAL above 0");
    if (!actManager) {
        actManager = engine::FindObjectOfType<ActManager>();
    }
}

void StarManager::Start() {
    InitStarUI();
    decreaseSpeed_real = decreaseSpeed_base;
}

void StarManager::Update() {
    if (!Frozen() && !pauseDecrease) {
        AutoValueDecrease();
    }
    const int level = GetLevel();
    // This check also runs while the meter is frozen or paused, so a change made just before is
    // still announced. A jump over several levels in one frame makes a single call, for example
    // LevelUpdated(3, 0), which counts as the start of star mode.
    if (level != preLevel) {
        LevelUpdated(level, preLevel);
        preLevel = level;
    }
}

bool StarManager::Frozen() const {
    return TransData::isGameOver || (actManager && actManager->IsOnClear());
}

int StarManager::GetLevel() const {
    return static_cast<int>(value) / LEVEL_INTERVAL;
}

float StarManager::GetSliderValue() const {
    const float interval = static_cast<float>(LEVEL_INTERVAL);
    // A value of 250 with an interval of 100 is level 2, and (250 - 200) / 100 gives 0.5.
    return (value - interval * static_cast<float>(GetLevel())) / interval;
}

void StarManager::ChangeValue(int amount) {
    if (Frozen()) {
        return;
    }
    // Shows the display as the meter leaves zero; AutoValueDecrease hides it with the same test.
    if (engine::Mathf::Approximately(value, 0.0f)) {
        ShowHideStarUI(true);
    }
    // The level is read before the addition, so the whole amount is doubled even when it crosses
    // into level 1: 95 plus 10 becomes 115, while 100 plus 10 becomes 110.
    value += static_cast<float>(GetLevel() == 0 ? 2 * amount : amount);
    value = std::max(0.0f, value);
    decreaseSpeed_real = decreaseSpeed_base;
    engine::EventLog::Emit("starValue", {{"amount", amount}, {"value", value}});
}

void StarManager::AutoValueDecrease() {
    // An empty meter stops here, so the display is not hidden again every frame.
    if (value <= 0.0f) {
        return;
    }
    value = std::max(0.0f, value - decreaseSpeed_real * engine::Time::deltaTime);
    if (engine::Mathf::Approximately(value, 0.0f)) {
        ShowHideStarUI(false);
    }
}

void StarManager::DecreaseSpeed_Multiply() {
    // Computed from the base speed, so repeated calls do not compound.
    decreaseSpeed_real = 2.0f * decreaseSpeed_base;
}

void StarManager::DecreaseSpeed_Reset() {
    decreaseSpeed_real = decreaseSpeed_base;
}

void StarManager::ShowHideStarUI(bool state) {
    if (starUI) {
        starUI->gameObject().SetActive(state);
    }
}

void StarManager::InitStarUI() {
    if (!starUI) {
        return;
    }
    starUI->ChangeStarIconColor(StarUI::NORMAL);
    // Must be saved before a record can turn the text red, because ProcessRecord restores the
    // colour from here.
    starUI->levelTxtColor_original = starUI->levelTxt->color;
    starUI->levelTxt->text = "Lv 0";
    ShowHideStarUI(false);
}

void StarManager::LevelUpdated(int level, int previous) {
    engine::EventLog::Emit("starLevel", {{"level", level}, {"previous", previous}});
    if (starUI) {
        starUI->levelTxt->text = "Lv " + std::to_string(level);
    }
    // Runs before the transitions because LevelUp chooses its sound by the result.
    const bool recordUpdated = ProcessRecord(level);
    // The order of these tests matters. From 0 the level can only rise, so this case needs no
    // comparison, and a fall to 0 must be caught before the general fall at the end.
    if (previous == 0) {
        StartStarMode();
        if (starUI) {
            starUI->PlayIcon("Magnify");
        }
    } else if (level == 0) {
        FinishStarMode();
        if (starUI) {
            starUI->PlayIcon("Minify");
        }
    } else if (level > previous) {
        LevelUp(recordUpdated);
        if (starUI) {
            starUI->PlayIcon("Magnify");
        }
    } else {
        LevelDown();
        if (starUI) {
            starUI->PlayIcon("Minify");
        }
    }
}

bool StarManager::ProcessRecord(int level) {
    int record = engine::PlayerPrefs::GetInt(SaveKey::Record_StarLevel);
    const bool updated = record < level;
    if (updated) {
        UpdatedRecord(level);
        record = level;
    } else if (starUI) {
        // A change to a level that does not beat the record, such as the drop after setting one,
        // ends the red colour.
        starUI->levelTxt->color = starUI->levelTxtColor_original;
    }
    if (starUI) {
        // With a record of 5 the text shows from level 3 up and is hidden at 2; with a record of 2
        // it stays hidden.
        starUI->levelRecordTxt->gameObject().SetActive(record >= RECORD_TEXT_FROM &&
                                                       level >= record - RECORD_NEAR);
    }
    return updated;
}

void StarManager::UpdatedRecord(int level) {
    engine::PlayerPrefs::SetInt(SaveKey::Record_StarLevel, level);
    if (starUI) {
        starUI->levelRecordTxt->text = StarUI::RecordText(level);
        starUI->levelTxt->color = engine::Color::red;
    }
    if (uiInPlay) {
        uiInPlay->ShowToast(DynamicLocalizer::Get("New record", "記録更新", "Nuevo record") + "\nLv " +
                            std::to_string(level));
    }
}

void StarManager::StartStarMode() {
    if (recoverBtn) {
        recoverBtn->CloseObjs();
    }
    if (bgmManager) {
        bgmManager->UpdateBGM();
    }
    if (starUI) {
        starUI->ChangeStarIconColor(StarUI::BATTLE);
    }
    PauseDecrease();
}

void StarManager::FinishStarMode() {
    PlaySE(GeneralSE::Star_Finish);
    if (starUI) {
        starUI->ChangeStarIconColor(StarUI::NORMAL);
    }
    // Must come before windDown is computed, which reads the doubled speed: with the default
    // values, 100 / (2 * 5) = 10 seconds.
    DecreaseSpeed_Multiply();
    if (!bgmManager) {
        return;
    }
    // Other music that is already playing is left running.
    if (bgmManager->current == BGMManager::Star) {
        bgmManager->Stop();
    }
    // The longest the leftover below level 1 can take to drain at the doubled speed.
    const float windDown = static_cast<float>(LEVEL_INTERVAL) / decreaseSpeed_real;
    Invoke(
        "ResumeBGM", [this] { bgmManager->UpdateBGM(); }, windDown);
}

void StarManager::LevelUp(bool recordUpdated) {
    PlaySE(recordUpdated ? GeneralSE::Star_Record : GeneralSE::Star_Increase);
    PauseDecrease();
}

void StarManager::LevelDown() {
    PlaySE(GeneralSE::Star_Decrease);
}

void StarManager::PauseDecrease() {
    // Pauses begun at 0 and 1.5 seconds both end at 2 seconds, when the first resume fires.
    pauseDecrease = true;
    // Each pause schedules its own resume: a later pause does not lengthen an earlier one.
    Invoke(
        "ResumeDecrease", [this] { pauseDecrease = false; }, PAUSE_DURATION);
}

void StarManager::PlaySE(std::string_view name) const {
    if (generalSE) {
        generalSE->Play(name);
    }
}

void StarManager::Inspect(engine::Inspector& out) const {
    out.Field("value", value);
    out.Field("level", GetLevel());
    out.Field("pauseDecrease", pauseDecrease);
    out.Field("decreaseSpeed_real", decreaseSpeed_real);
}

}  // namespace game
