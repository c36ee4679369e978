#pragma once
// TaskList_ClearDialog: the clear dialog's task list: as the briefing's, with white labels and this
// run's results marked (the updated check-mark colour, and the "new" mark for a first achievement).

#include "engine/core/Ref.h"
#include "game/mission/ActResult.h"
#include "game/mission/TaskList.h"

namespace game {

class ClearDialog;

class TaskList_ClearDialog : public TaskList {
  public:
    engine::Ref<ActResult> actResult;
    engine::Ref<ClearDialog> clearDialog;

    void Show(int missionId) override;
    void Hide();
    void GenerateItem(int type) override;
    void SetListState_Div(TaskData::Type type) override;
    /// Marks the last built item with this run's result.
    void SetListState(ActResult::TaskState state);
};

}  // namespace game
