/*
 * Supplies fallback aim and impact points at the world origin and collects the sibling components
 * that derived attack controls work through.
 */
#include "game/combat/AttackCtrl.h"

#include "game/character/CharaAnim.h"
#include "game/character/CharaCtrl.h"
#include "game/combat/EquipWeapon.h"

namespace game {

engine::Vector3 AttackCtrl::GetAimTargetPos() {
    return engine::Vector3::zero;
}

engine::Vector3 AttackCtrl::GetImapactPoint_First() {
    return engine::Vector3::zero;
}

engine::Vector3 AttackCtrl::GetImapactPoint_Serial() {
    return engine::Vector3::zero;
}

void AttackCtrl::Awake() {
    // A reference that is already set is kept, and a failed look-up passes silently; derived
    // classes check what they require.
    if (!charaCtrl) {
        charaCtrl = GetComponent<CharaCtrl>();
    }
    if (!charaAnim) {
        charaAnim = GetComponent<CharaAnim>();
    }
    if (!equipWeapon) {
        equipWeapon = GetComponent<EquipWeapon>();
    }
}

}  // namespace game
