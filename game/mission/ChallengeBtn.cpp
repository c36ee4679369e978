/*
 * Fills the button for one mission from a freshly computed CalcRate_Challenge. The id and rate
 * kept here are what ChallengeDialog::Open reads, so Init has to run before the dialog is opened.
 */
#include "game/mission/ChallengeBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/CalcRate_Challenge.h"
#include "game/mission/ChallengeDialog.h"

namespace game {

void ChallengeBtn::Awake() {
    engine::CheckRequired(*this, rateTxt && challengeDialog, "its rate text and the challenge dialog");
    auto* button = GetComponent<engine::Button>();
    engine::CheckRequired(*this, button, "a Button on its object");
    button->onClick.push_back([this] { OnClick(); });
}

void ChallengeBtn::Init(int missionId) {
    id = missionId;
    const CalcRate_Challenge calc(id);
    // On this path rate and its text keep their previous values; only id has changed.
    if (calc.GetUse() == 0) {
        gameObject().SetActive(false);
        return;
    }
    // Undoes the hiding left by an earlier mission without challenges.
    gameObject().SetActive(true);
    rate = calc.GetDispRate();
    rateTxt->text = std::to_string(rate) + "%";
    GetComponent<engine::Button>()->interactable = TransMethod::IsClearedMission(id);
}

void ChallengeBtn::OnClick() {
    challengeDialog->Open();
}

}  // namespace game
