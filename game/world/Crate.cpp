/*
 * Opens the holder first, then destroys only the crate's own object, so the money put out under
 * the holder outlives it.
 */
#include "game/world/Crate.h"

#include "engine/core/Runtime.h"
#include "game/world/CrateHolder.h"

namespace game {

void Crate::Die() {
    dead = true;
    if (crateHolder) {
        crateHolder->GenerateItem();
    }
    engine::Destroy(gameObject());
}

}  // namespace game
