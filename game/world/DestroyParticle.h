#pragma once
// DestroyParticle: destroys its object once its particle system has stopped (one-shot effects).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DestroyParticle : public engine::Behaviour {
  public:
    /// The effect to watch (set by the template; a missing one counts as stopped).
    engine::Ref<engine::ParticleSystem> particle;

    void Update() override;
};

}  // namespace game
