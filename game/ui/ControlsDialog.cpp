#include "game/ui/ControlsDialog.h"

#include "engine/platform/PlayerPrefs.h"

namespace game {

void ControlsDialog::CloseBtn() {
    Close();
    engine::PlayerPrefs::SetInt("SHOWED_CONTROLS", 1);
    Invoke(
        "Open_MissionBtnTutorial", [this] { Open_MissionBtnTutorial(); }, delay);
}

void ControlsDialog::Open_MissionBtnTutorial() {
    if (tutorial_missionBtn) {
        tutorial_missionBtn->SetActive(true);
    }
}

}  // namespace game
