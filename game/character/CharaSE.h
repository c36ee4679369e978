#pragma once
// CharaSE: the sounds a figure makes with its body, by name: "step" (a footfall, also the landing of
// a jump) and "noBullet" (the click of an empty gun). NPC figures make neither sound; the player's
// figure gives both a body (PlayerSE). Plays through the audio source on the same object.
//
// This is the first part of the class: it plays its clips on its own source; the shared one-shot
// player of the sound catalogue takes that over when the sound subsystem exists.

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class CharaSE : public engine::Behaviour {
  public:
    static constexpr std::string_view NO_BULLET = "noBullet";
    static constexpr std::string_view STEP = "step";

    /// The audio source on the same object (fetched at set-up when the template left it unset).
    engine::Ref<engine::AudioSource> aud;

    /// "noBullet" calls NoBullet(), "step" calls FootStep(); any other name does nothing.
    void Play(std::string_view type);
    /// Sets the source's volume to `vol` (0..1) and plays `clip` once over whatever already sounds.
    void Play(std::shared_ptr<const engine::AudioClip> clip, float vol);

    /// The empty-gun click; silent for figures other than the player.
    virtual void NoBullet() {}
    /// A footfall; silent for figures other than the player.
    virtual void FootStep() {}

  protected:
    void Awake() override;
};

}  // namespace game
