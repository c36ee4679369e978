#include "game/mission/ListItem_Task.h"

#include "engine/core/Assert.h"

namespace game {

void ListItem_Task::Awake() {
    ListItem::Awake();
    ENGINE_ASSERT(nameTxt && checkMark && newTxt, "ListItem_Task needs its name, check mark and new mark");
}

}  // namespace game
