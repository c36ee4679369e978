/*
 * Hides the controls dialog, saves that it was shown and schedules the pointer at the mission
 * button, which is skipped when none is set.
 */
#include "game/ui/ControlsDialog.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/foundation/SaveKey.h"

namespace game {

void ControlsDialog::CloseBtn() {
    Close();
    engine::PlayerPrefs::SetInt(SaveKey::Showed_Controls, 1);
    Invoke(
        "Open_MissionBtnTutorial", [this] { Open_MissionBtnTutorial(); }, delay);
}

void ControlsDialog::Open_MissionBtnTutorial() {
    if (tutorial_missionBtn) {
        tutorial_missionBtn->SetActive(true);
    }
}

}  // namespace game
