#include "game/npc/WP_Car.h"

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/foundation/AssetContainer.h"

namespace game {

void WP_Car::Awake() {
    WP::Awake();
    AssetContainer* container = FindAssetContainer();
    // The draw is made either way, so the rest of the city's draws stay the same.
    if (engine::Random::Range(0, TRAFFIC_ODDS) != 0 || !makesTraffic) {
        return;
    }
    if (container && container->npCarHolderTemplate) {
        // Facing the waypoint's way (its first link): a car set down across the lane would reach over
        // the curb with its front sensor and stop for a parked car before it ever moved.
        engine::Instantiate(*container->npCarHolderTemplate, transform().position(), transform().rotation());
    }
}

}  // namespace game
