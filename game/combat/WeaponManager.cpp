/*
 * LoadWeaponDatas walks the ids, turns each into an asset name and keeps a record only if it loads
 * and its id matches; Get then looks records up with a range check. Until the list is filled, Get
 * returns null.
 */
#include "game/combat/WeaponManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/foundation/TransMethod.h"

namespace game {

namespace {

/// The bat has a record but no path of its own in the shared lookup (it is reached through the
/// weapon list only).

constexpr const char* kBatAsset = "Bat";

std::string AssetNameOf(int id) {
    if (id == WeaponId::Bat) {
        return kBatAsset;
    }
    return std::string(TransMethod::GetWeaponAssetName(id));
}

}  // namespace

std::shared_ptr<const WeaponData> WeaponManager::Get(int id) const {
    if (!WeaponId::InRange(id)) {
        return nullptr;
    }
    return weaponDatas[static_cast<std::size_t>(id)];
}

void WeaponManager::LoadWeaponDatas() {
    for (int id = 0; id <= WeaponId::Max; ++id) {
        auto& slot = weaponDatas[static_cast<std::size_t>(id)];
        // Cleared first, so a failed reload leaves null instead of the earlier record.
        slot = nullptr;
        const std::string name = AssetNameOf(id);
        if (name.empty()) {
            continue;
        }
        auto data = engine::Resources::Load<WeaponData>("WeaponData/" + name);
        if (!data) {
            engine::Log::Error("WeaponManager: no weapon ", id, " (", engine::Resources::LastError(), ")");
        } else if (data->id != id) {
            // A record's own id must equal its index: one with id 3 found while filling slot 5 is
            // refused, and slot 5 stays null.
            engine::Log::Error("WeaponManager: WeaponData/", name, " carries id ", data->id, ", expected ",
                               id);
        } else {
            slot = std::move(data);
        }
    }
}

}  // namespace game
