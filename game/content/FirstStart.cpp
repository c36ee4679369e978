/*
 * Puts the key-making component into the scene and gives it a lookup of a weapon's carton content,
 * with 0 for an id without a record.
 */
#include "game/content/FirstStart.h"

#include "engine/core/GameObject.h"
#include "game/combat/WeaponData.h"
#include "game/foundation/MakeSaveKey.h"
#include "game/foundation/TransMethod.h"

namespace game {

void AddFirstStartRoutine() {
    auto& keys = engine::GameObject::Create("MakeSaveKey").AddComponent<MakeSaveKey>();
    keys.cartonContentOf = [](int id) {
        auto record = TransMethod::GetWeaponData(id);
        return record ? record->cartonContent : 0;
    };
}

}  // namespace game
