#include "game/mission/ListItem_Challenge.h"

#include "engine/core/Assert.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/mission/ChallengeDialog.h"

namespace game {

void ListItem_Challenge::Awake() {
    ListItem_Task::Awake();
    ENGINE_ASSERT(playBtn && playBtnTxt, "ListItem_Challenge needs its play button");
    auto* button = playBtn->GetComponent<engine::Button>();
    ENGINE_ASSERT(button, "ListItem_Challenge: the play button has no Button");
    button->onClick.push_back([this] { PlayBtn(); });
}

void ListItem_Challenge::PlayBtn() {
    challengeDialog->StartChallenge(type);
}

void ListItem_Challenge::SetNotHaveState() {
    playBtn->GetComponent<engine::Button>()->interactable = false;
    playBtnTxt->text = DynamicLocalizer::Get("Not have", "持ってない", "No tengo");
}

}  // namespace game
