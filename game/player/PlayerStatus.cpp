/*
 * Keeps the player's life in range, on display and in the store, and passes damage and death on to
 * the mission or the stage. Start loads the stored life; from then on ChangeLife clamps, redraws
 * and saves in one go. Attacked and SendFlag add the player's own consequences to the common
 * figure handling, and the scene references they use are optional, so each is tested first.
 */
#include "game/player/PlayerStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/EquipWeapon.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/SaveKey.h"
#include "game/mission/ActManager.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/UIinPlay.h"
#include "game/world/StageManager.h"

namespace game {

void PlayerStatus::Awake() {
    CharaStatus::Awake();
    // Looked up before the container test below, so a scene without an asset container can still
    // have its mission manager found.
    if (!actManager) {
        actManager = engine::FindObjectOfType<ActManager>();
    }
    if (!assetContainer) {
        return;
    }
    if (!stageManager) {
        stageManager = assetContainer->stageManager;
    }
    if (!uiInPlay) {
        uiInPlay = assetContainer->uiInPlay;
    }
    if (!generalSE) {
        generalSE = assetContainer->generalSE;
    }
}

void PlayerStatus::Start() {
    CharaStatus::Start();
    // Runs after the base set-up so that the stored life has the last word. With nothing stored
    // the player starts at LIFE_MAX.
    isPlayer = true;
    // A stored life outside 0..LIFE_MAX (an edited or damaged store) is brought back into range.
    life = engine::Mathf::Clamp(engine::SaveStore::LoadFloat(SaveKey::PlayerLife, LIFE_MAX), 0.0f, LIFE_MAX);
    ShowLife();
}

void PlayerStatus::ChangeLife(float amount) {
    if (actManager && actManager->IsOnClear()) {
        return;
    }
    // From 90, +20 gives 100; from 10, -30 gives 0. The clamped value is the one shown and saved.
    life = engine::Mathf::Clamp(life + amount, 0.0f, LIFE_MAX);
    ShowLife();
    engine::SaveStore::Save(SaveKey::PlayerLife, life);
}

void PlayerStatus::Attacked(const AttackedData& data) {
    CharaStatus::Attacked(data);
    if (uiInPlay) {
        uiInPlay->ScopeDamagePanel_Disp();
    }
    if (actManager) {
        actManager->PlayerDamaged();
    }
}

void PlayerStatus::SendFlag() {
    if (!ActManager::IsOnAct()) {
        if (stageManager) {
            stageManager->GameOver(StageManager::GOType::NotAct);
        }
        return;
    }
    if (actManager) {
        actManager->ReceiveFlag(flag, transform().position());
    }
}

void PlayerStatus::DestroySelf() {
    if (equipWeapon) {
        equipWeapon->aiming = false;
    }
    gameObject().SetActive(false);
}

void PlayerStatus::ShowLife() const {
    if (lifeGauge) {
        lifeGauge(life);
    }
}

}  // namespace game
