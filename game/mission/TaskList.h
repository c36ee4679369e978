#pragma once
// TaskList: the briefing's list of the tasks a mission offers, with the task rate and the medal once
// the mission is cleared.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/mission/JobList.h"
#include "game/mission/TaskData.h"

namespace game {

class UIinPlay;

class TaskList : public JobList {
  public:
    engine::Ref<engine::Image> medal;
    engine::Ref<UIinPlay> uiInPlay;

    void Show(int missionId) override;
    /// No damage, then long range, for the tasks the mission offers.
    void SetItems() override;
    /// The item of TaskData::Type `type`.
    void GenerateItem(int type) override;
    /// What a derived list adds to each item. The briefing's adds nothing.
    virtual void SetListState_Div(TaskData::Type type);
};

}  // namespace game
