#pragma once
// Tutorial_Map: the dialog that explains the map, shown once per launch of the game, a second after
// the first press of its button.

#include "game/ui/DialogCommon.h"

namespace game {

class Tutorial_Map : public DialogCommon {
  public:
    /// Seconds of game time from the press to the dialog.
    static constexpr float OPEN_DELAY = 1.0f;
    /// Class-wide, false for every launch (not stored).
    static bool showedTargetTutorial;

    void PreOpen();
};

}  // namespace game
