#pragma once
// LayerRules: the lines of the physics layer matrix that the game's volumes set for themselves when
// they wake (sense, head, melee and waypoint volumes, the traffic's waypoint sphere). Every volume of
// a kind sets the same line again as it wakes; only the first changes the matrix.

#include <cstdint>

namespace game {

struct LayerRules {
    /// In the current physics world, `layer` stops meeting every layer outside `mask`.
    static void MeetOnly(int layer, std::uint32_t mask);
};

}  // namespace game
