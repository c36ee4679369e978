/*
 * Pairs the menu's visibility with the banner and stopped game time: what Open starts, Close
 * undoes. SetState separately tracks the category and recolours its buttons.
 */
#include "game/ui/PauseDialog.h"

#include "game/foundation/TransMethod.h"
#include "game/services/AdManager.h"

namespace game {

void PauseDialog::Open() {
    gameObject().SetActive(true);
    if (adManager) {
        adManager->ShowBanner();
    }
    TransMethod::StopTime();
    if (rateBtn) {
        // Decided anew at each opening, so progress made since the last pause counts.
        rateBtn->SetActive(TransMethod::MeetRateDialogClearCondition());
    }
}

void PauseDialog::Close() {
    gameObject().SetActive(false);
    if (adManager) {
        adManager->HideBanner();
    }
    TransMethod::ResumeTime();
}

void PauseDialog::SetState(State s) {
    if (s == state) {
        return;
    }
    state = s;
    // Clearing all buttons first leaves no earlier highlight behind.
    for (const auto& img : cateBtnImgs) {
        if (img) {
            img->color = unSelectedColor_cateBtn;
        }
    }
    if (s == State::General && !cateBtnImgs.empty() && cateBtnImgs.front()) {
        cateBtnImgs.front()->color = selectedColor_cateBtn;
    }
}

}  // namespace game
