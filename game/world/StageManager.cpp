#include "game/world/StageManager.h"

#include <algorithm>

#include "engine/core/EventLog.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/player/PlayerStatus.h"
#include "game/sound/GeneralSE.h"

namespace game {

void StageManager::GameOver(GOType type) {
    TransData::isGameOver = true;
    engine::SaveStore::Save(SaveKey::PlayerLife, PlayerStatus::LIFE_MAX);
    if (type == GOType::NotAct) {
        goDialog = goDialog_general;
        TransData::nonActGameOver = true;
        PayMedicalCost();
    } else {
        goDialog = goDialog_mission;
    }
    engine::EventLog::Emit("gameOver", {{"type", static_cast<int>(type)}});
    Invoke("DispGameOverDialog", [this] { DispGameOverDialog(); }, GAMEOVER_DIALOG_DELAY);
}

void StageManager::PayMedicalCost() {
    const int money = engine::PlayerPrefs::GetInt(SaveKey::Money, 0);
    TransData::realMedicalCost = std::min(money, TransData::fixedMedicalCost);
    TransMethod::ChangeMoney(-TransData::realMedicalCost);
}

void StageManager::DispGameOverDialog() {
    if (generalSE) generalSE->Play(GeneralSE::GameOver);
    if (goDialog) goDialog->SetActive(true);
}

}  // namespace game
