#pragma once
// ChallengeManager: the weapon challenge of the current or last challenge run (class-wide, so a
// retried challenge keeps its type) and the weapon lock of a challenge run.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/mission/ChallengeData.h"

namespace game {

class WeaponSelectBtn;
class WeaponSelectDialog;

class ChallengeManager : public engine::Behaviour {
  public:
    /// Class-wide; Unarmed for every new runtime.
    static ChallengeData::Type type;

    /// The weapon selection, which equips and stores the forced weapon.
    engine::Ref<WeaponSelectDialog> weaponSelectDialog;
    /// The HUD's weapon button, locked during a challenge run.
    engine::Ref<WeaponSelectBtn> weaponSelectBtn;

    /// A challenge run starts: the forced weapon in hand and the weapon button locked.
    void SetWeaponState();
    /// The clear dialog opened after a challenge run: the button responds again; the forced weapon
    /// stays selected.
    void FinishWeaponState();

    /// The weapon id forced by `type`; 0 for a value outside the table.
    static int GetWeaponNum();
    /// The key suffix of `type`; the Unarmed suffix for a value outside the table.
    static std::string GetSaveKey();
};

}  // namespace game
