/*
 * Start schedules Explode once, FUSE_TIME seconds later, and Explode runs the base blast before
 * destroying the grenade object.
 */
#include "game/combat/GrenadeExplode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game {

void GrenadeExplode::Start() {
    Invoke(
        "Explode", [this] { Explode(); }, FUSE_TIME);
}

void GrenadeExplode::Explode() {
    Explosion::Explode();
    engine::Destroy(gameObject());
}

}  // namespace game
