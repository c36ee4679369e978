/*
 * Closes the gate by clearing canPlay and schedules its reopening 0.3 seconds later; callers ask
 * CanPlay before a sound and call Played after it.
 */
#include "game/sound/SoundRestrict.h"

#include "engine/core/Inspector.h"

namespace game {

void SoundRestrict::Played() {
    canPlay = false;
    Invoke(
        "Reset", [this] { canPlay = true; }, RESTRICT_TIME);
}

void SoundRestrict::Inspect(engine::Inspector& out) const {
    out.Field("canPlay", canPlay);
}

}  // namespace game
