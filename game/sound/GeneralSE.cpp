#include "game/sound/GeneralSE.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"

namespace game {

void GeneralSE::Awake() {
    if (!aud) {
        aud = GetComponent<engine::AudioSource>();
    }
}

void GeneralSE::Play(std::string_view type) {
    for (const Effect& effect : effects) {
        if (effect.name != type) {
            continue;
        }
        engine::EventLog::Emit("se", {{"name", effect.name}});
        if (aud && effect.clip) {
            aud->volume = effect.vol;
            aud->PlayOneShot(effect.clip);
        }
        return;
    }
}

}  // namespace game
