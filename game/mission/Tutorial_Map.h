#pragma once
// Tutorial_Map: the dialog that explains the map, shown once per launch of the game, a second after
// the first press of the map button. The second is real time: the map it explains holds game time
// still while it is open.

#include "game/ui/DialogCommon.h"

namespace game {

class Tutorial_Map : public DialogCommon {
  public:
    /// Seconds of real time from the press to the dialog.
    static constexpr float OPEN_DELAY = 1.0f;
    /// Class-wide, false for every launch (not stored).
    static bool showedTargetTutorial;

    void PreOpen();
};

}  // namespace game
