#pragma once
// The character price table. Its length is also the number of playable characters: the first-start
// routine makes one ownership key per entry, and figure indices at or past it are not characters.

#include <array>

namespace game {

struct BuyItemData {
    /// Purchase price (money) of each playable character, by character index.
    static constexpr std::array<int, 7> price_chara = {200, 600, 600, 600, 200, 600, 600};
};

}  // namespace game
