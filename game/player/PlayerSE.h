#pragma once
// PlayerSE: the player's body sounds: footsteps (from the run animations' footfalls and the landing
// of a jump) and the empty-gun click. Extends CharaSE, whose other figures stay silent.

#include <memory>

#include "engine/core/Ref.h"
#include "game/character/CharaSE.h"

namespace engine {
class AudioClip;
class CharacterController;
}  // namespace engine

namespace game {

class PlayerController;

class PlayerSE : public CharaSE {
  public:
    /// Base volume of a footstep before the random spread (0..1).
    static constexpr float baseVol_step = 0.9f;
    /// Extra factor on a footstep while sprinting (the run is quieter).
    static constexpr float SPRINT_STEP_FACTOR = 0.7f;

    /// The footstep clip and the empty-gun click with its volume (set by the template).
    std::shared_ptr<const engine::AudioClip> step;
    std::shared_ptr<const engine::AudioClip> clip_noBullet;
    float vol_noBullet = 1.0f;
    /// Fetched from the figure at set-up when left unset (required).
    engine::Ref<PlayerController> playerController;
    engine::Ref<engine::CharacterController> cc;

    /// Nothing after a game over or while the capsule is in the air; otherwise one step at a random
    /// volume of 0.7..1 × baseVol_step (× SPRINT_STEP_FACTOR while sprinting).
    void FootStep() override;
    /// Plays the empty-gun click.
    void NoBullet() override;

  protected:
    void Awake() override;
};

}  // namespace game
