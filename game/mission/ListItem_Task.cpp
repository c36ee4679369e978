/*
 * Checks at startup that a row has its label and both its marks.
 */
#include "game/mission/ListItem_Task.h"

#include "engine/core/ProgrammerError.h"

namespace game {

void ListItem_Task::Awake() {
    ListItem::Awake();
    engine::CheckRequired(*this, nameTxt && checkMark && newTxt, "its name, check mark and new mark");
}

}  // namespace game
