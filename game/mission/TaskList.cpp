/*
 * Builds the briefing's task list and shows the task rate and medal. Show stores the mission id,
 * which SetItems reads to find the offered tasks; GenerateItem makes each item and then calls
 * SetListState_Div, the hook through which a derived list marks it.
 */
#include "game/mission/TaskList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/CalcRate_Task.h"
#include "game/mission/ListItem_Task.h"
#include "game/mission/MD_Info.h"
#include "game/ui/UIinPlay.h"

namespace game {

void TaskList::Show(int missionId) {
    // Set before UpdateList, because the items are chosen by id.
    id = missionId;
    gameObject().SetActive(true);
    UpdateList();
    const bool cleared = TransMethod::IsClearedMission(id);
    // An uncleared mission shows "0%" and no medal, without its rate being calculated.
    const int rate = cleared ? CalcRate_Task(id).GetDispRate() : 0;
    rateTxt->text = std::to_string(rate) + "%";
    medal->gameObject().SetActive(cleared);
    if (cleared) {
        medal->color = uiInPlay->GetMedalColor(rate);
    }
}

void TaskList::SetItems() {
    auto info = TransMethod::GetMDInfo(id);
    if (info->useTask_NoDamage) {
        GenerateItem(static_cast<int>(TaskData::Type::NoDamage));
    }
    if (info->useTask_Range_Long) {
        GenerateItem(static_cast<int>(TaskData::Type::Range_Long));
    }
}

void TaskList::GenerateItem(int type) {
    const auto t = static_cast<TaskData::Type>(type);
    const TaskData data(t);
    CreateMarkItem(type, data.label, data.savekey);
    // Called after the item exists, since an override may work on the item just built.
    SetListState_Div(t);
}

void TaskList::SetListState_Div(TaskData::Type /*type*/) {}

}  // namespace game
