#pragma once
// JobList: the common base of the task and challenge lists of the briefing and the clear dialog:
// a list for one mission, with its rate text.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/ListDialog.h"

namespace game {

class ListItem_Task;

class JobList : public ListDialog {
  public:
    /// Mission id.
    int id = 0;
    engine::Ref<engine::Text> rateTxt;
    /// The last item built.
    engine::Ref<ListItem_Task> itemScript;

    /// Shows the list for mission `id`. The base does nothing.
    virtual void Show(int missionId);

  protected:
    /// Creates the item of mark `type` (a task or a challenge) with its label and, when
    /// "Mission/M<id>" + `savekey` is stored true, its check mark; it becomes itemScript.
    ListItem_Task& CreateMarkItem(int type, const std::string& label, const std::string& savekey);
};

}  // namespace game
