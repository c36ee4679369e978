#pragma once
// WeaponManager: the scene's weapon list, one WeaponData record per weapon id (AssetContainer::
// weaponManager). Ids without a weapon hold an empty entry, which every reader skips.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponId.h"

namespace game {

class WeaponManager : public engine::Component {
  public:
    /// Indexed by weapon id, 0 .. WeaponId::Max; null where the id has no weapon.
    std::array<std::shared_ptr<const WeaponData>, WeaponId::Count> weaponDatas;

    /// The record of weapon `id`; null for an empty entry or an id out of range.
    std::shared_ptr<const WeaponData> Get(int id) const;

    /// Fills weaponDatas from the shipped records ("WeaponData/" + asset name; the bat's record is
    /// "WeaponData/Bat"). A record that is missing, malformed or carries another id is logged and
    /// left empty.
    void LoadWeaponDatas();
};

}  // namespace game
