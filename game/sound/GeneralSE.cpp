/*
 * Looks an effect up by name and passes its volume and clip to SE_Common's one-shot player.
 */
#include "game/sound/GeneralSE.h"

#include "engine/core/EventLog.h"

namespace game {

// Searches in order, so the first of two equal names wins. The pointer leads into `effects` and
// must not be kept across a change to that vector.
const GeneralSE::Effect* GeneralSE::Find(std::string_view type) const {
    for (const Effect& effect : effects) {
        if (effect.name == type) {
            return &effect;
        }
    }
    return nullptr;
}

void GeneralSE::Play(std::string_view type) {
    const Effect* effect = Find(type);
    if (!effect) {
        return;
    }
    engine::EventLog::Emit("se", {{"name", effect->name}});
    Exe(effect->vol, effect->clip);
}

}  // namespace game
