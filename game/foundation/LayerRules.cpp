#include "game/foundation/LayerRules.h"

#include "engine/physics/Physics.h"

namespace game {

void LayerRules::MeetOnly(int layer, std::uint32_t mask) {
    for (int other = 0; other < 32; ++other) {
        if (!((mask >> other) & 1u)) {
            Ignore(layer, other);
        }
    }
}

void LayerRules::Ignore(int a, int b) {
    if (!engine::Physics::GetIgnoreLayerCollision(a, b)) {
        engine::Physics::IgnoreLayerCollision(a, b);
    }
}

}  // namespace game
