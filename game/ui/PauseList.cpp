/*
 * Empties the current list area by destroying its child objects, and does nothing when
 * content_current is unset.
 */
#include "game/ui/PauseList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game {

void PauseList::UpdateList() {
    if (!content_current) {
        return;
    }
    for (engine::Transform* child : content_current->children()) {
        engine::Destroy(child->gameObject());
    }
}

}  // namespace game
