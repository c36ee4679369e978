#pragma once
// ListItem_Challenge: one weapon challenge of the challenge dialog, with the button that starts it.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/mission/ChallengeData.h"
#include "game/mission/ListItem_Task.h"

namespace game {

class ChallengeDialog;

class ListItem_Challenge : public ListItem_Task {
  public:
    ChallengeData::Type type = ChallengeData::Type::Unarmed;
    /// The play button's object (it carries the Button).
    engine::Ref<engine::GameObject> playBtn;
    engine::Ref<engine::Text> playBtnTxt;
    engine::Ref<ChallengeDialog> challengeDialog;

    /// Starts this challenge through the dialog.
    void PlayBtn();
    /// The weapon is not owned: the play button stops responding and reads "Not have".
    void SetNotHaveState();

  protected:
    void Awake() override;
};

}  // namespace game
