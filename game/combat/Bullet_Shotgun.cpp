/*
 * Hands the shell's shot data to its pellets at Start, skipping empty references and leaving a
 * pellet's playerPos alone when the shell has none.
 */
#include "game/combat/Bullet_Shotgun.h"

namespace game {

void Bullet_Shotgun::Start() {
    Bullet::Start();
    for (const engine::Ref<Bullet>& pellet : childBullets) {
        if (!pellet) {
            continue;
        }
        pellet->source = source;
        pellet->shooter = shooter;
        if (playerPos) {
            pellet->playerPos = playerPos;
        }
    }
}

}  // namespace game
