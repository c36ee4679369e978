/*
 * Hands the delay to the engine's Destroy at start, so no countdown is kept here.
 */
#include "game/world/DelayDestroy.h"

#include "engine/core/Runtime.h"

namespace game {

void DelayDestroy::Start() {
    engine::Destroy(gameObject(), destroyTime);
}

}  // namespace game
