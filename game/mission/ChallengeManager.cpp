#include "game/mission/ChallengeManager.h"

#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "game/foundation/SaveKey.h"

namespace game {

ChallengeData::Type ChallengeManager::type = ChallengeData::Type::Unarmed;

namespace {
const engine::StaticReset resetChallengeManager([] {
    ChallengeManager::type = ChallengeData::Type::Unarmed;
});

int TypeIndex() {
    return static_cast<int>(ChallengeManager::type);
}
}  // namespace

void ChallengeManager::SetWeaponState() {
    if (selectWeapon) {
        selectWeapon(GetWeaponNum());
    }
    SetLocked(true);
}

void ChallengeManager::FinishWeaponState() {
    SetLocked(false);
}

void ChallengeManager::SetLocked(bool locked) {
    if (!weaponSelectBtn) {
        return;
    }
    if (auto* button = weaponSelectBtn->GetComponent<engine::Button>()) {
        button->interactable = !locked;
    }
}

int ChallengeManager::GetWeaponNum() {
    const int t = TypeIndex();
    if (t < 1 || t >= ChallengeData::TYPE_COUNT) {
        return 0;
    }
    return ChallengeData::WEAPON_IDS[static_cast<std::size_t>(t)];
}

std::string ChallengeManager::GetSaveKey() {
    const int t = TypeIndex();
    if (t < 0 || t >= ChallengeData::TYPE_COUNT) {
        return std::string(SaveKey::Only_Unarmed);
    }
    return std::string(SaveKey::Only_ByChallengeType[static_cast<std::size_t>(t)]);
}

}  // namespace game
