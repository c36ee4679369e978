#pragma once
// DialogCommon: a screen that is shown and hidden by switching its own object on and off. The
// controls and rating dialogs, the map tutorial and the weapon selection derive from it; their own
// opening work goes in methods of their own, which call Open/Close here.

#include "engine/core/Behaviour.h"

namespace game {

class DialogCommon : public engine::Behaviour {
  public:
    /// Activates the dialog's own object.
    void Open();
    /// Deactivates the dialog's own object.
    void Close();
    /// The dialog's object is active.
    bool isOpen() const;
};

}  // namespace game
