#pragma once
// MeleeCol: the damage volume of a fist (on the body's hand, CharaBody::punchCol) or of the bat model.
// Its trigger collider is off between swings: the body's "active" animation event switches the fist
// on, the "on" event the bat's (CharaBody). A contact is one attack by the Damager rule; then the
// collider switches itself off, so one swing hurts one target once, and the hit sound plays.
//
// The player's attack control sets playerPos and the Player source before each punch; a bat swing
// carries the source set on the bat and no playerPos. A volume never hurts the figure that carries
// it (its own controller, body and head are skipped).

#include <memory>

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

    /// Set on the object.
    Type type = Type::Punch;
    /// The audio source on the same object (found at set-up; required).
    engine::Ref<engine::AudioSource> aud;
    /// The hit sound (set on the object) and its volume (0..1).
    std::shared_ptr<const engine::AudioClip> clip;
    float vol_punch = 0.5f;
    /// The volume's own collider (found at set-up; required).
    engine::Ref<engine::Collider> col;

    /// Damager's handling, then the collider off and the hit sound.
    void OnTriggerEnter(engine::Collider& other) override;

    void Inspect(engine::Inspector& out) const override;

  protected:
    /// Finds aud and col; a punch's damage becomes damage_punch.
    void Awake() override;

  private:
    /// `other` belongs to the figure carrying this volume.
    bool IsOwnFigure(const engine::Collider& other) const;
};

}  // namespace game
