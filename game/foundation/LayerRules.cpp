/*
 * Switches off collisions between the layer and each of the 32 layers whose mask bit is 0; set
 * bits change nothing.
 */
#include "game/foundation/LayerRules.h"

#include "engine/physics/Physics.h"

namespace game {

void LayerRules::MeetOnly(int layer, std::uint32_t mask) {
    for (int other = 0; other < 32; ++other) {
        if (!((mask >> other) & 1u)) {
            engine::Physics::IgnoreLayerCollision(layer, other);
        }
    }
}

}  // namespace game
