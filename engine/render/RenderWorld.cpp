#include "engine/render/RenderWorld.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

RenderWorld* RenderWorld::Find() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->Find<RenderWorld>() : nullptr;
}

void RenderWorld::OnFrameLate(float dt) {
    // A system may not add or remove systems while simulating, so plain iteration is safe.
    for (ParticleSystem* system : particleSystems_) {
        system->Simulate(system->useUnscaledTime ? Time::unscaledDeltaTime : dt);
    }
}

}  // namespace engine
