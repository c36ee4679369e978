#pragma once
// ItemGenerator: on an item holder; at start puts the item model named by `item` ("Items/" + the
// member's name) into the holder, drawing one of the fifteen when `item` is Random.

#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

class ItemGenerator : public engine::Behaviour {
  public:
    /// The item models. The values are stable; each member but Random names the template
    /// "Items/" + its name.
    enum class Item {
        Random = 0,
        SodaCan1 = 1,
        SodaCan2 = 2,
        WaterBottle = 3,
        StrawCup2 = 4,
        Banana = 5,
        Corn1 = 6,
        HotDog = 7,
        IceBlock3 = 8,
        Donut2 = 9,
        Burger = 10,
        Pizza = 11,
        SmartPhone8 = 12,
        Tablet3 = 13,
        Handbag1 = 14,
        Handbag4 = 15,
    };
    static constexpr int ITEM_COUNT = 15;
    /// Member names indexed by value (index 0 is Random, which names no model).
    static constexpr std::array<std::string_view, ITEM_COUNT + 1> ITEM_NAMES = {
        "Random",    "SodaCan1", "SodaCan2", "WaterBottle", "StrawCup2",   "Banana",  "Corn1",    "HotDog",
        "IceBlock3", "Donut2",   "Burger",   "Pizza",       "SmartPhone8", "Tablet3", "Handbag1", "Handbag4",
    };
    /// "Items/" + the member's name.
    static std::string TemplatePath(Item item);

    Item item = Item::Random;

    void SetItem(Item newItem) { item = newItem; }
    /// Resolves Random (uniform over the fifteen, stored back in `item`), instantiates the model under
    /// this object with its local placement and makes it the content of the ItemHolder here.
    void GenerateItem();

  protected:
    void Start() override { GenerateItem(); }
};

}  // namespace game
