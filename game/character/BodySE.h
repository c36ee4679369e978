#pragma once
// BodySE: the sounds a body makes by itself, on each body template's root, driven by animation
// events: "PlaySE" ("swing_punch": the swing sound and a 0.2 s melee hit window of the figure's
// weapon; "throw": the same sound without a hit window) and "Step" (footfalls, passed to the
// figure's CharaSE as "step" when the step filter keeps them).

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class CharaSE;
class EquipWeapon;

class BodySE : public engine::Behaviour {
  public:
    /// Seconds a punch swing counts as a melee attack (NPC senses read it).
    static constexpr float SWING_HIT_WINDOW = 0.2f;

    /// Of the figure that owns this body, fetched at set-up.
    engine::Ref<EquipWeapon> equipWeapon;
    engine::Ref<CharaSE> charaSE;
    /// This body's animator and audio source, fetched at set-up (required).
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::AudioSource> aud;
    /// The swing sound (set in the template) and its volume (0..1).
    std::shared_ptr<const engine::AudioClip> clip_swing_punch;
    float vol_swing_punch = 0.8f;

    /// Animation event: "swing_punch" or "throw" (above); other names do nothing.
    void PlaySE(std::string_view type);
    /// Animation event: a footfall of the walk or run clip.
    void Step(std::string_view motion);

  protected:
    void Awake() override;

  private:
    void PlaySwing();
};

}  // namespace game
