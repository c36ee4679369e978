#pragma once
// ControlsDialog: the explanation of the controls. The play HUD opens it by itself until the player
// has once closed it ("SHOWED_CONTROLS"); closing it also points at the HUD's mission button after
// `delay` seconds of game time.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/DialogCommon.h"

namespace game {

class ControlsDialog : public DialogCommon {
  public:
    /// The pointer at the HUD's mission button; a play scene without a player has none.
    engine::Ref<engine::GameObject> tutorial_missionBtn;
    /// Seconds of game time between closing and the pointer.
    float delay = 0.5f;

    /// Closes the dialog, records that it was shown, and shows the pointer after `delay`.
    void CloseBtn();
    void Open_MissionBtnTutorial();
};

}  // namespace game
