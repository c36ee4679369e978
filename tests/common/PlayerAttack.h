#pragma once
// A player's attack control on a plain object, with the parts it requires, for tests that only read
// or set its aiming flags (the scope overlay, the recovery offer).

#include <string>

#include "engine/core/GameObject.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaCtrl.h"
#include "game/character/CharaSE.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"

namespace testing_support {

/// Creates `name` with an EquipWeapon, a CharaCtrl, a CharaAnim and a CharaSE, then the AttackCtrlPlayer.
inline game::AttackCtrlPlayer& PlayerAttack(const std::string& name = "Player") {
    engine::GameObject& player = engine::GameObject::Create(name);
    player.AddComponent<game::EquipWeapon>().isPlayer = true;
    player.AddComponent<game::CharaCtrl>();
    player.AddComponent<game::CharaAnim>();
    player.AddComponent<game::CharaSE>();
    return player.AddComponent<game::AttackCtrlPlayer>();
}

}  // namespace testing_support
