#pragma once
// UnderDevelop: developer shortcuts, live only in development (engine::Device::isEditor(): set, or the
// runtime made with RuntimeDef::development); in a player's build it does nothing.
//   "r"  reloads the active scene.
//   "e"  plays the sound effect "Star_Increase" through the scene's sound catalogue (GeneralSE).
//   "w"  logs `missionID`; the keyboard stages no mission.

#include "engine/core/Behaviour.h"

namespace game {

class UnderDevelop : public engine::Behaviour {
  public:
    /// The mission the "w" shortcut stages.
    int missionID = 0;

    /// True when the developer shortcuts are live.
    static bool IsDevelopment();

    void Update() override;
};

}  // namespace game
