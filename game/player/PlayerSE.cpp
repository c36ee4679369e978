/*
 * Plays footsteps with a random volume spread and the empty-gun click, both through Exe, after
 * set-up has found the controller and capsule that decide whether and how loudly a step sounds.
 */
#include "game/player/PlayerSE.h"

#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "game/foundation/TransData.h"
#include "game/player/PlayerController.h"

namespace game {

void PlayerSE::Awake() {
    SE_Common::Awake();
    if (!playerController) {
        playerController = GetComponent<PlayerController>();
    }
    if (!cc) {
        cc = GetComponent<engine::CharacterController>();
    }
    // FootStep reads both without a null test, so set-up insists on them.
    engine::CheckRequired(*this, playerController && cc,
                          "the figure's PlayerController and CharacterController");
}

void PlayerSE::FootStep() {
    if (TransData::isGameOver || !cc->isGrounded()) {
        return;
    }
    // A draw of 0.8 gives a volume of 0.72, or 0.504 while sprinting.
    float vol = engine::Random::Range(0.7f, 1.0f) * baseVol_step;
    if (playerController->sprinting) {
        vol *= SPRINT_STEP_FACTOR;
    }
    Exe(vol, step);
}

void PlayerSE::NoBullet() {
    Exe(vol_noBullet, clip_noBullet);
}

}  // namespace game
