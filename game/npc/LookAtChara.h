#pragma once
// LookAtChara: on a civilian's root; turns the NPC's head toward the player's head while the front sight
// sees the player, and back when it stops. The body's IK look-at weight eases toward TARGET_WEIGHT (or
// 0) at EASE_RATE per second, so the head turns back over about a second.
//
// `ik` is the IK solver of the body the NPC's CharaSetter built, and the look-at target the head bone
// of the player's body (the player known to the NPC controller behind `sightFront`), both taken as
// soon as the two bodies exist.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
struct FullBodyIK;
}

namespace game {

class SightColFront;

class LookAtChara : public engine::Behaviour {
  public:
    /// Look-at weight while the player is seen (0..1).
    static constexpr float TARGET_WEIGHT = 0.7f;
    /// Interpolation rate of the weight, per second.
    static constexpr float EASE_RATE = 5.0f;

    /// The NPC's front sight volume (set by the template; required).
    engine::Ref<SightColFront> sightFront;
    /// The body's IK solver (found at set-up).
    engine::Ref<engine::FullBodyIK> ik;
    /// The current look-at weight.
    float weight = 0.0f;

  protected:
    void Start() override;
    void Update() override;

  private:
    /// Takes the body's IK solver and points its look-at at the player's head once both exist.
    bool FindRig();
};

}  // namespace game
