#include "game/player/PlayerStatus.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/EquipWeapon.h"
#include "game/foundation/SaveKey.h"

namespace game {

void PlayerStatus::Start() {
    CharaStatus::Start();
    isPlayer = true;
    life = engine::SaveStore::LoadFloat(SaveKey::PlayerLife, LIFE_MAX);
    ShowLife();
}

void PlayerStatus::ChangeLife(float amount) {
    life = engine::Mathf::Clamp(life + amount, 0.0f, LIFE_MAX);
    ShowLife();
    engine::SaveStore::Save(SaveKey::PlayerLife, life);
}

void PlayerStatus::DestroySelf() {
    if (equipWeapon) equipWeapon->aiming = false;
    gameObject().SetActive(false);
}

void PlayerStatus::ShowLife() const {
    if (lifeGauge) lifeGauge(life);
}

}  // namespace game
