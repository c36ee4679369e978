#pragma once
// LayerRules: the lines of the physics layer matrix that the game's volumes set for themselves when
// they wake (sense, head, melee and waypoint volumes, the traffic's waypoint sphere). Each asks the
// matrix before changing it: a change rebuilds the pairs of both layers, and every volume of a kind
// asks again as it wakes.

#include <cstdint>

namespace game {

struct LayerRules {
    /// In the current physics world, `layer` stops meeting every layer outside `mask`.
    static void MeetOnly(int layer, std::uint32_t mask);
    /// In the current physics world, layers a and b stop meeting.
    static void Ignore(int a, int b);
};

}  // namespace game
