#pragma once
// ItemParam: the values of one item model (under "Items/"): food or drink, the life it restores
// (negative: poison) and the damage it deals when thrown.

#include "engine/core/Component.h"

namespace game {

class ItemParam : public engine::Component {
  public:
    /// Chooses the "Eat" or the "Drink" motion.
    enum class Type { Food = 0, Drink = 1 };

    Type type = Type::Food;
    /// Life restored when consumed; a negative value is poison.
    int nutrition = 0;
    /// Damage dealt when the item is thrown and hits.
    float damage = 0.0f;
};

}  // namespace game
