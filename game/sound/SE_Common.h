#pragma once
// SE_Common: the one-shot player that every sound catalogue shares (the scene's GeneralSE, the
// figures' CharaSE): it plays clips through the audio source on its own object, overlapping whatever
// that source already plays.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class SE_Common : public engine::Behaviour {
  public:
    /// The audio source on the same object (fetched at set-up when the builder left it unset). A
    /// catalogue without one is silent (the figures of people other than the player).
    engine::Ref<engine::AudioSource> aud;

    /// Sets the source's volume to `vol` (0..1) and plays `clip` once over whatever already sounds.
    /// A missing clip plays nothing.
    void Exe(float vol, const std::shared_ptr<const engine::AudioClip>& clip);

  protected:
    void Awake() override;
};

}  // namespace game
