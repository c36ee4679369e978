#pragma once
// MeleeCol: the damage volume of a fist (on the body's hand, CharaBody::punchCol) or of the bat model.
// Its trigger collider is off between swings: the body's "active" animation event switches the fist
// on, the "on" event the bat's (CharaBody). A contact is one attack by the Damager rule; then the
// collider switches itself off, so one swing hurts one target once, and the hit sound plays.
//
// The player's attack control sets playerPos and the Player source before each punch; a bat swing
// carries the source set on the bat and no playerPos. A volume never hurts the figure that carries
// it (its own controller, body and head are skipped).
//
// Melee volumes live on MELEE_LAYER, which meets only the layers in lm_Hits: a swing would otherwise
// end on the first invisible volume it touches (a person's sight, a waypoint, a car's sensor).

#include <cstdint>
#include <memory>

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "game/combat/Damager.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class MeleeCol : public Damager {
  public:
    enum class Type { Punch = 0, Bat = 1 };

    /// Damage of a punch; a bat keeps the damage set on it.
    static constexpr float damage_punch = 4.0f;
    /// Layer of every melee volume, and its name.
    static constexpr int MELEE_LAYER = 22;
    static constexpr const char* MELEE_LAYER_NAME = "Melee";

    /// Set on the object.
    Type type = Type::Punch;
    /// The audio source on the same object (found at set-up; required).
    engine::Ref<engine::AudioSource> aud;
    /// The hit sound (set on the object) and its volume (0..1).
    std::shared_ptr<const engine::AudioClip> clip;
    float vol_punch = 0.5f;
    /// The volume's own collider (found at set-up; required).
    engine::Ref<engine::Collider> col;
    /// The layers a swing can end on (set by the template). At set-up MELEE_LAYER stops meeting every
    /// other layer in the current physics world; the layer is shared, so every melee volume of a
    /// world carries the same mask.
    std::uint32_t lm_Hits = engine::Layers::kAllMask;

    /// Damager's handling, then the collider off and the hit sound.
    void OnTriggerEnter(engine::Collider& other) override;

    void Inspect(engine::Inspector& out) const override;

  protected:
    /// Moves the object to MELEE_LAYER and sets the layer up, finds aud and col; a punch's damage
    /// becomes damage_punch.
    void Awake() override;

  private:
    /// `other` belongs to the figure carrying this volume.
    bool IsOwnFigure(const engine::Collider& other) const;
};

}  // namespace game
