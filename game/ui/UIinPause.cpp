/*
 * Routes the pause menu's buttons to the dialogs, the link helpers and the scene loader. The
 * dialog references are optional: a button whose dialog is unset skips that step.
 */
#include "game/ui/UIinPause.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/platform/Links.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/foundation/LinkSettings.h"
#include "game/foundation/TransMethod.h"
#include "game/services/AdManager.h"
#include "game/ui/ControlsDialog.h"
#include "game/ui/PauseDialog.h"
#include "game/ui/UIinPlay.h"

namespace game {

void UIinPause::CateBtn(std::string_view type) {
    if (type == "general" && pauseDialog) {
        pauseDialog->SetState(PauseDialog::State::General);
    }
}

void UIinPause::HomeBtn() {
    // This way out doesn't go through PauseDialog::Close, so time stopped by Open must be resumed
    // here or it would stay stopped into the next scene.
    TransMethod::ResumeTime();
    AdManager::thresFromPreScene = AdManager::DEFAULT_THRESHOLD;
    engine::SceneManager::LoadScene("Home");
}

void UIinPause::ControlsBtn() {
    if (pauseDialog) {
        // Closing comes first: it hides the banner and resumes time before the controls dialog
        // opens.
        pauseDialog->Close();
    }
    if (controlsDialog) {
        controlsDialog->Open();
    }
}

void UIinPause::RateBtn() {
    LinkSettings::Open("store");
}

void UIinPause::ShareBtn() {
    const auto settings = LinkSettings::Get();
    // Without link settings there is no address to share, so no toast appears either.
    if (!settings) {
        return;
    }
    const std::string link = std::string(SHARE_LINK_PREFIX) + settings->storePage;
    const bool copied = engine::Links::Current().Share(SHARE_TEXT, link);
    if (uiInPlay) {
        // The toast reports the result of Share, so a failed copy is announced too.
        uiInPlay->ShowToast(
            copied ? DynamicLocalizer::Get("Copied to the clipboard", "クリップボードにコピーしました",
                                           "Copiado al portapapeles")
                   : DynamicLocalizer::Get("Could not copy", "コピーできませんでした", "No se pudo copiar"));
    }
}

void UIinPause::SettingsBtn() {
    if (settingsDialog) {
        settingsDialog->SetActive(true);
    }
}

}  // namespace game
