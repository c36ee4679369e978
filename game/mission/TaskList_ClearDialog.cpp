/*
 * Extends the briefing's task list with the results of the run just finished. The base
 * GenerateItem calls back into SetListState_Div here, so an item gets its result mark first and
 * its white label after.
 */
#include "game/mission/TaskList_ClearDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/ClearDialog.h"
#include "game/mission/ListItem_Task.h"

namespace game {

void TaskList_ClearDialog::Show(int missionId) {
    gameObject().SetActive(true);
    // Hide switches the rate text off separately, so it has to be switched on again here; the base
    // Show decides about the medal.
    rateTxt->gameObject().SetActive(true);
    TaskList::Show(missionId);
}

void TaskList_ClearDialog::Hide() {
    gameObject().SetActive(false);
    medal->gameObject().SetActive(false);
    rateTxt->gameObject().SetActive(false);
}

void TaskList_ClearDialog::GenerateItem(int type) {
    TaskList::GenerateItem(type);
    itemScript->nameTxt->color = engine::Color::white;
}

void TaskList_ClearDialog::SetListState_Div(TaskData::Type type) {
    SetListState(type == TaskData::Type::NoDamage ? actResult->state_noDamage : actResult->state_rangeLong);
}

void TaskList_ClearDialog::SetListState(ActResult::TaskState state) {
    // A task not achieved keeps the look the base list gave it.
    if (state == ActResult::TaskState::NotClear) {
        return;
    }
    clearDialog->ChangeCheckMarkColor(*itemScript->checkMark);
    itemScript->newTxt->SetActive(state == ActResult::TaskState::Updated);
}

}  // namespace game
