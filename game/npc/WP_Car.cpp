#include "game/npc/WP_Car.h"

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/foundation/AssetContainer.h"

namespace game {

void WP_Car::Awake() {
    WP::Awake();
    AssetContainer* container = FindAssetContainer();
    if (engine::Random::Range(0, TRAFFIC_ODDS) != 0) {
        return;
    }
    if (container && container->npCarHolderTemplate) {
        engine::Instantiate(*container->npCarHolderTemplate, transform().position(),
                            engine::Quaternion::identity);
    }
}

}  // namespace game
