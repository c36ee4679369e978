#pragma once
// BuyItem_Weapon: a weapon on offer. A weapon the player does not own is offered itself at its body
// price; an owned one is offered as a carton of its ammunition at the carton price, with the carton
// size shown ("x36"); a gun's carton is named as ammunition and shows the bullet icon, a bomb's keeps
// the bomb's name.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/BuyItem.h"

namespace game {

struct WeaponData;

class BuyItem_Weapon : public BuyItem {
  public:
    enum class Type { Body = 0, Ammo = 1 };

    Type type = Type::Body;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::GameObject> bulletImg;
    engine::Ref<engine::Text> cartonContent;

    void Initialize(int newId) override;

    /// The ammunition label of a gun in `langNum`: "Ammo for Pistol", "ピストルの弾",
    /// "Municiones de pistola" (the Spanish name joins in lower case unless it is an acronym).
    static std::string AmmoLabel(const WeaponData& data, int langNum);
};

}  // namespace game
