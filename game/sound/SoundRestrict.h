#pragma once
// SoundRestrict: the scene's limiter of blast sounds (AssetContainer::soundRestrict). Explosions that
// share it sound at most once per RESTRICT_TIME seconds of game time, so a chain of blasts in one
// moment does not stack its sounds.

#include "engine/core/Behaviour.h"

namespace game {

class SoundRestrict : public engine::Behaviour {
  public:
    /// Seconds of game time after a sound before the next one may play.
    static constexpr float RESTRICT_TIME = 0.3f;

    /// A sound may play now (true at creation).
    bool canPlay = true;

    /// Whether a sound may play now.
    bool CanPlay() const { return canPlay; }
    /// Records that a sound played: canPlay is false for the next RESTRICT_TIME seconds.
    void Played();

    void Inspect(engine::Inspector& out) const override;
};

}  // namespace game
