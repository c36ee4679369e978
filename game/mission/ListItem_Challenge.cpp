/*
 * Adds a start button to a task row and hands the row's challenge type to the dialog when it is
 * pressed.
 */
#include "game/mission/ListItem_Challenge.h"

#include "engine/core/ProgrammerError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/mission/ChallengeDialog.h"

namespace game {

void ListItem_Challenge::Awake() {
    ListItem_Task::Awake();
    engine::CheckRequired(*this, playBtn && playBtnTxt, "its play button");
    auto* button = playBtn->GetComponent<engine::Button>();
    engine::CheckRequired(*this, button, "a Button on its play button");
    button->onClick.push_back([this] { PlayBtn(); });
}

void ListItem_Challenge::PlayBtn() {
    // Neither type nor challengeDialog is checked in Awake; whoever builds the row sets both
    // before it can be clicked.
    challengeDialog->StartChallenge(type);
}

void ListItem_Challenge::SetNotHaveState() {
    // Nothing in this class makes the button respond again.
    playBtn->GetComponent<engine::Button>()->interactable = false;
    playBtnTxt->text = DynamicLocalizer::Get("Not have", "持ってない", "No tengo");
}

}  // namespace game
