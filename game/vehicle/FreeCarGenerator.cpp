/*
 * Destroys the whole game object it sits on at start.
 */
#include "game/vehicle/FreeCarGenerator.h"

#include "engine/core/Runtime.h"

namespace game {

void FreeCarGenerator::Start() {
    engine::Destroy(gameObject());
}

}  // namespace game
