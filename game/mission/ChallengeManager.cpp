/*
 * Translates the class-wide challenge type into the forced weapon and the save key, and locks or
 * frees the weapon button around a run. The type has to be set before SetWeaponState, which
 * selects the weapon through GetWeaponNum.
 */
#include "game/mission/ChallengeManager.h"

#include "engine/core/Assert.h"
#include "engine/core/StaticReset.h"
#include "game/foundation/SaveKey.h"
#include "game/ui/WeaponSelectBtn.h"
#include "game/ui/WeaponSelectDialog.h"

namespace game {

ChallengeData::Type ChallengeManager::type = ChallengeData::Type::Unarmed;

namespace {
// Puts the static back to its starting value, which would otherwise outlive a runtime within the
// same process.
const engine::StaticReset resetChallengeManager([] {
    ChallengeManager::type = ChallengeData::Type::Unarmed;
});

int TypeIndex() {
    return static_cast<int>(ChallengeManager::type);
}
}  // namespace

void ChallengeManager::SetWeaponState() {
    ENGINE_ASSERT(weaponSelectDialog && weaponSelectBtn,
                  "ChallengeManager needs the weapon selection and its button");
    weaponSelectDialog->Select(GetWeaponNum());
    weaponSelectBtn->ChallengeState(true);
}

void ChallengeManager::FinishWeaponState() {
    ENGINE_ASSERT(weaponSelectBtn, "ChallengeManager needs the weapon button");
    weaponSelectBtn->ChallengeState(false);
}

int ChallengeManager::GetWeaponNum() {
    const int t = TypeIndex();
    // Unarmed also leaves here, with the same 0 the table holds for it. Grenade, type 6, goes on
    // to the table and yields weapon 12.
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
