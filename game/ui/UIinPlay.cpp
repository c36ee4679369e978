/*
 * Runs the play HUD's one-time set-up, then serves calls from the rest of the game for toasts, the
 * money figure, the sniper overlay and medal colours. The money is read from the preferences at
 * each redraw and not cached, so code that changes it must call UpdateMoneyDisp to have it shown.
 * The toast reference is what links ShowToast to DestroyToast and limits the screen to one
 * message.
 */
#include "game/ui/UIinPlay.h"

#include "engine/core/EventLog.h"
#include "engine/core/Inspector.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/mission/ShowRateDialog.h"
#include "game/ui/Toast.h"

namespace game {

void UIinPlay::Awake() {
    if (engine::PlayerPrefs::GetInt(SaveKey::Showed_Controls) == 0) {
        Invoke(
            "DispControlsDialog", [this] { DispControlsDialog(); }, CONTROLS_DIALOG_DELAY);
    }
    UpdateMoneyDisp();
    if (TransData::fromHomeToPlay) {
        if (showRateDialog) {
            showRateDialog->Show();
        }
        // Cleared even when no rating dialog is set, so one arrival from home is used up by one
        // set-up and is not offered again later.
        TransData::fromHomeToPlay = false;
    }
}

engine::GameObject& UIinPlay::ShowToast(const std::string& text) {
    // The reference holds a single toast, so the old one must go before it is overwritten;
    // otherwise nothing here could remove it any more.
    DestroyToast();
    engine::GameObject& made = engine::Instantiate(*toastTemplate, safeAreaPanel.get());
    toast = made;
    if (auto* message = made.GetComponent<Toast>()) {
        message->Initiate(text);
    }
    engine::EventLog::Emit("toast", {{"text", text}});
    return made;
}

void UIinPlay::DestroyToast() {
    if (!toast) {
        return;
    }
    // Destruction waits for the end of the frame, so without this the old toast would still be
    // drawn beside its replacement.
    toast->SetActive(false);
    engine::Destroy(*toast);
    toast.reset();
}

void UIinPlay::UpdateMoneyDisp() {
    if (moneyTxt) {
        moneyTxt->text = std::to_string(engine::PlayerPrefs::GetInt(SaveKey::Money));
    }
}

void UIinPlay::DispControlsDialog() {
    if (controlsDialog) {
        controlsDialog->SetActive(true);
    }
}

void UIinPlay::SwitchSniperUI(bool state) {
    for (auto& part : sniperUIs) {
        if (part) {
            part->SetActive(state);
        }
    }
    for (auto& part : nonSniperUIs) {
        if (part) {
            part->SetActive(!state);
        }
    }
}

void UIinPlay::ScopeDamagePanel_Disp() {
    // Hits taken outside the scope view show nothing, and an unset attack control counts as not
    // aiming.
    if (!attackCtrlPlayer || !attackCtrlPlayer->sniperAiming || !scopeDamagePanel) {
        return;
    }
    scopeDamagePanel->SetActive(true);
    Invoke(
        "ScopeDamagePanel_Off", [this] { ScopeDamagePanel_Off(); }, SCOPE_DAMAGE_FLASH);
}

void UIinPlay::ScopeDamagePanel_Off() {
    if (scopeDamagePanel) {
        scopeDamagePanel->SetActive(false);
    }
}

engine::Color UIinPlay::GetMedalColor(int rate) const {
    // Gold needs exactly 100: 99 and 75 both give silver, 74 gives bronze.
    if (rate == 100) {
        return color_gold;
    }
    if (rate > 74) {
        return color_silver;
    }
    return color_bronze;
}

void UIinPlay::Inspect(engine::Inspector& out) const {
    out.Field("money", moneyTxt ? moneyTxt->text : std::string());
    out.Field("toast", toast ? toast->name : std::string());
}

}  // namespace game
