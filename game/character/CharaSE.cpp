/*
 * Turns a sound name into a call of its virtual handler.
 */
#include "game/character/CharaSE.h"

namespace game {

void CharaSE::Play(std::string_view type) {
    if (type == NO_BULLET) {
        NoBullet();
    } else if (type == STEP) {
        FootStep();
    }
}

}  // namespace game
