#include "game/character/CharaSE.h"

#include "engine/audio/AudioSource.h"

namespace game {

void CharaSE::Awake() {
    if (!aud) {
        aud = GetComponent<engine::AudioSource>();
    }
}

void CharaSE::Play(std::string_view type) {
    if (type == NO_BULLET) {
        NoBullet();
    } else if (type == STEP) {
        FootStep();
    }
}

void CharaSE::Play(std::shared_ptr<const engine::AudioClip> clip, float vol) {
    if (!aud || !clip) {
        return;
    }
    aud->volume = vol;
    aud->PlayOneShot(std::move(clip));
}

}  // namespace game
