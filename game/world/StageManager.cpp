/*
 * Ends play in two stages: GameOver records the outcome and picks a dialog at once, and
 * DispGameOverDialog shows it after a delay. The choice travels between them in goDialog_use.
 * Results needed after the reload go into TransData, AdManager's static threshold or the saved
 * preferences, because this object belongs to the scene. The waypoint lookup is separate and
 * repairs its list on each call.
 */
#include "game/world/StageManager.h"

#include <algorithm>

#include "engine/core/EventLog.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/player/PlayerStatus.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RecoverBtn.h"
#include "game/sound/BGMManager.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/UIinPlay.h"

namespace game {

using engine::Vector3;

void StageManager::GameOver(GOType type) {
    TransData::isGameOver = true;
    engine::SaveStore::Save(SaveKey::PlayerLife, PlayerStatus::LIFE_MAX);
    if (recoverBtn) {
        recoverBtn->CloseObjs();
    }
    if (type == GOType::NotAct) {
        AnalyticsManager::SendNonActGameOver();
        goDialog_use = goDialog_general;
        TransData::nonActGameOver = true;
        PayMedicalCost();
        if (uiInPlay) {
            // Must follow PayMedicalCost, or the HUD would still show the money held before the
            // fee.
            uiInPlay->UpdateMoneyDisp();
        }
    } else {
        goDialog_use = goDialog_mission;
    }
    if (bgmManager) {
        bgmManager->StartFadeout();
    }
    engine::EventLog::Emit("gameOver", {{"type", static_cast<int>(type)}});
    Invoke(
        "DispGameOverDialog", [this] { DispGameOverDialog(); }, GAMEOVER_DIALOG_DELAY);
}

void StageManager::PayMedicalCost() {
    const int money = engine::PlayerPrefs::GetInt(SaveKey::Money, 0);
    // The fee is capped by the money held, so the balance cannot drop below zero: with 300 held
    // and a fee of 500, 300 is taken.
    TransData::realMedicalCost = std::min(money, TransData::fixedMedicalCost);
    TransMethod::ChangeMoney(-TransData::realMedicalCost);
}

void StageManager::DispGameOverDialog() {
    if (generalSE) {
        generalSE->Play(GeneralSE::GameOver);
    }
    if (humanUIHolder) {
        humanUIHolder->SetActive(false);
    }
    if (goDialog_use) {
        goDialog_use->SetActive(true);
    }
    if (adManager) {
        adManager->ShowBanner();
    }
}

void StageManager::Continue() {
    AdManager::thresFromPreScene = AdManager::DEFAULT_THRESHOLD;
    TransMethod::ReloadScene();
}

void StageManager::SceneTransition(const std::string& next) {
    if (loadingPanel) {
        loadingPanel->SetActive(true);
    }
    engine::SceneManager::LoadScene(next);
}

const std::vector<engine::Ref<engine::Transform>>& StageManager::GetWPsChara() {
    // Cleaning comes before the empty test, so a list whose entries were all destroyed is gathered
    // again. Callers get a reference to the live list, which a later call may change.
    TransMethod::CleanList(wps_chara);
    if (wps_chara.empty()) {
        for (engine::GameObject* wp : engine::GameObject::FindGameObjectsWithTag(WP_CHARA_TAG)) {
            wps_chara.emplace_back(&wp->transform());
        }
    }
    return wps_chara;
}

Vector3 StageManager::GetClosestWPpos(const Vector3& pos) {
    const engine::Transform* closest = nullptr;
    float best = 0.0f;
    for (const engine::Ref<engine::Transform>& wp : GetWPsChara()) {
        // Squared distances order the same as real ones and need no root: an offset of (3, 0, 4)
        // compares as 25.
        const float d = (wp->position() - pos).sqrMagnitude();
        if (!closest || d < best) {
            closest = wp.get();
            best = d;
        }
    }
    return closest ? closest->position() : pos;
}

}  // namespace game
