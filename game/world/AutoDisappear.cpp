/*
 * Queues a single delayed call at start, and that call deactivates the whole object.
 */
#include "game/world/AutoDisappear.h"

#include "engine/core/GameObject.h"

namespace game {

void AutoDisappear::Start() {
    Invoke(
        "Disappear", [this] { Disappear(); }, duration);
}

void AutoDisappear::Disappear() {
    gameObject().SetActive(false);
}

}  // namespace game
