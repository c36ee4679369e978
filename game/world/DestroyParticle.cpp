/*
 * Polls the particle system each frame and destroys the whole object as soon as it is found not
 * playing.
 */
#include "game/world/DestroyParticle.h"

#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void DestroyParticle::Update() {
    if (!particle || !particle->isPlaying()) {
        engine::Destroy(gameObject());
    }
}

}  // namespace game
