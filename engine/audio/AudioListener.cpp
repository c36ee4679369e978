/*
 * Enters the listener in the audio system on enable and, if that system exists, removes it on
 * disable.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioSystem::Current().Register(*this);
}

void AudioListener::OnDisable() {
    if (auto* system = Runtime::Current().Find<AudioSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace engine
