#pragma once
// CharaSE: the sounds a figure makes with its body, by name: "step" (a footfall, also the landing of
// a jump) and "noBullet" (the click of an empty gun). NPC figures make neither sound; the player's
// figure gives both a body (PlayerSE). Plays through the shared one-shot player.

#include <string_view>

#include "game/sound/SE_Common.h"

namespace game {

class CharaSE : public SE_Common {
  public:
    static constexpr std::string_view NO_BULLET = "noBullet";
    static constexpr std::string_view STEP = "step";

    /// "noBullet" calls NoBullet(), "step" calls FootStep(); any other name does nothing.
    void Play(std::string_view type);

    /// The empty-gun click; silent for figures other than the player.
    virtual void NoBullet() {}
    /// A footfall; silent for figures other than the player.
    virtual void FootStep() {}
};

}  // namespace game
