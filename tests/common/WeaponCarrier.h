#pragma once
// An EquipWeapon on a hand-made figure, with the parts it requires (an attack control, the animation
// doorway, the shot sounds) added where the figure lacks them.

#include "engine/core/GameObject.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaSE.h"
#include "game/combat/AttackCtrl.h"
#include "game/combat/EquipWeapon.h"

namespace testing_support {

inline game::EquipWeapon& AddEquipWeapon(engine::GameObject& figure) {
    if (!figure.GetComponent<game::AttackCtrl>()) {
        figure.AddComponent<game::AttackCtrl>();
    }
    if (!figure.GetComponent<game::CharaAnim>()) {
        figure.AddComponent<game::CharaAnim>();
    }
    if (!figure.GetComponent<game::CharaSE>()) {
        figure.AddComponent<game::CharaSE>();
    }
    return figure.AddComponent<game::EquipWeapon>();
}

}  // namespace testing_support
