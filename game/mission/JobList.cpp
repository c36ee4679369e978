/*
 * Builds the marked rows shared by the lists derived from it, reading each check mark from the
 * save store.
 */
#include "game/mission/JobList.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SaveStore.h"
#include "game/foundation/SaveKey.h"
#include "game/mission/ListItem_Task.h"

namespace game {

void JobList::Show(int /*missionId*/) {}

ListItem_Task& JobList::CreateMarkItem(int type, const std::string& label, const std::string& savekey) {
    auto* item = dynamic_cast<ListItem_Task*>(&CreateItem(type));
    ENGINE_ASSERT(item, "a task or challenge list whose item template has no ListItem_Task");
    itemScript = item;
    item->nameTxt->text = label;
    // The key is built from the list's own id, so id must be set before the items are created.
    item->checkMark->SetActive(engine::SaveStore::LoadBool(SaveKey::MissionKey(id, savekey)));
    return *item;
}

}  // namespace game
