/*
 * Makes one draw at start and leaves the spot empty unless the draw is 0 and a template is set.
 */
#include "game/world/CratePos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void CratePos::Start() {
    if (engine::Random::Range(0, CRATE_ODDS) != 0 || !crateHolder) {
        return;
    }
    engine::Instantiate(*crateHolder, &transform());
}

}  // namespace game
