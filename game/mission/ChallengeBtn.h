#pragma once
// ChallengeBtn: the briefing's challenge button, with the mission's challenge rate. Hidden for a
// mission that offers no challenge; it responds only once the mission has been cleared.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class ChallengeDialog;

class ChallengeBtn : public engine::Behaviour {
  public:
    int id = 0;
    int rate = 0;
    engine::Ref<engine::Text> rateTxt;
    engine::Ref<ChallengeDialog> challengeDialog;

    void Init(int missionId);
    /// Opens the challenge dialog.
    void OnClick();

  protected:
    void Awake() override;
};

}  // namespace game
