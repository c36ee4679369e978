/*
 * Finds the object's audio source when none was set and plays single clips through it, doing
 * nothing when source or clip is missing.
 */
#include "game/sound/SE_Common.h"

#include "engine/audio/AudioSource.h"

namespace game {

void SE_Common::Awake() {
    if (!aud) {
        aud = GetComponent<engine::AudioSource>();
    }
}

void SE_Common::Exe(float vol, const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!aud || !clip) {
        return;
    }
    aud->volume = vol;
    aud->PlayOneShot(clip);
}

}  // namespace game
