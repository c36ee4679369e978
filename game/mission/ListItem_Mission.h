#pragma once
// ListItem_Mission: one mission of the mission list: number, title, task rate and medal and the
// challenge rate once cleared; the pointing hand on mission 0 and the "new" mark before that.
// Clicking it opens the briefing.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ListItem.h"

namespace game {

class MissionDesc;
class UIinPlay;

class ListItem_Mission : public ListItem {
  public:
    engine::Ref<engine::Text> idTxt;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> taskRate;
    engine::Ref<engine::Text> challengeRate;
    engine::Ref<engine::Image> medal;
    engine::Ref<engine::Image> challengeIcon;
    engine::Ref<engine::GameObject> finger;
    engine::Ref<engine::GameObject> newTxt;
    engine::Ref<UIinPlay> uiInPlay;
    engine::Ref<MissionDesc> missionDesc;
    engine::Ref<engine::GameObject> missionDetailDialog;

    void Initialize(int newId) override;
    /// Task rate as "N%" and the medal in its colour.
    void SetRate_Task();
    /// Challenge rate as "N%", hidden with its icon when the mission offers no challenge.
    void SetRate_Challenge();
    void HideChallengeObj();
    /// Opens the briefing from the list.
    void OnClick() override;
};

}  // namespace game
