#pragma once
// MissionBtn: the play HUD's mission-list button, with its "new" mark while any mission is new.
// Hidden while a mission runs.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class MissionBtn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> newTxt;

    /// Shows the button and refreshes its mark.
    void Show();
    /// The mark shows when a mission from 0 to 14 is open, never cleared and never started.
    void UpdateNewTxt();

  protected:
    void Awake() override;
};

}  // namespace game
