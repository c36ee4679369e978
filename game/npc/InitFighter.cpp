/*
 * Copies one parameter set onto the fighter's controller, status, weapon and attack components,
 * skipping those that are absent. It has to run before FighterCtrl::Start, which reads the type
 * and weapon id.
 */
#include "game/npc/InitFighter.h"

#include <utility>

#include "game/combat/AttackCtrlFighter.h"
#include "game/combat/EquipWeapon.h"
#include "game/mission/ParamEnemy.h"
#include "game/npc/FighterStatus.h"

namespace game {

void InitFighter::Init(std::shared_ptr<const ParamEnemy> pe, FighterCtrl::Type type) {
    // Stored before the null test, so a null set also replaces an earlier one.
    param = std::move(pe);
    if (!param) {
        return;
    }
    if (auto* ctrl = GetComponent<FighterCtrl>()) {
        ctrl->type = type;
        ctrl->chaseSpeed = param->moveSpeed;
        ctrl->attackInterval_base = param->attackInterval;
    }
    if (auto* status = GetComponent<FighterStatus>()) {
        status->life = param->life;
    }
    if (auto* weapon = GetComponent<EquipWeapon>()) {
        weapon->equipingId = param->weapon;
        weapon->walkerFighter = type == FighterCtrl::Type::Walker;
    }
    if (auto* attack = GetComponent<AttackCtrlFighter>()) {
        attack->accuracy = param->accuracy;
    }
}

}  // namespace game
