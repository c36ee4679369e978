/*
 * Turns a fighter's removal into a drop that takes its weapon id, its origin and a weapon list
 * from the fighter.
 */
#include "game/npc/FighterStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/WeaponManager.h"
#include "game/foundation/AssetContainer.h"
#include "game/world/DropHolder.h"

namespace game {

void FighterStatus::DestroySelf() {
    // The drop comes first because it reads the position and components of the object destroyed
    // next.
    GenerateDrop();
    engine::Destroy(gameObject());
}

engine::GameObject* FighterStatus::GenerateDrop() {
    if (!dropHolderTemplate) {
        return nullptr;
    }
    engine::GameObject& drop =
        engine::Instantiate(*dropHolderTemplate, transform().position(), engine::Quaternion::identity);
    if (auto* holder = drop.GetComponent<DropHolder>()) {
        const auto* weapon = GetComponent<EquipWeapon>();
        holder->SetWeaponID(weapon ? weapon->equipingId : WeaponId::BareHands);
        holder->isFromStar = IsStarObj();
        // The weapon's own list has priority; the asset container's serves when there is no weapon
        // or it has no list.
        if (weapon && weapon->weaponManager) {
            holder->weaponManager = weapon->weaponManager;
        } else if (assetContainer) {
            holder->weaponManager = assetContainer->weaponManager;
        }
    }
    return &drop;
}

}  // namespace game
