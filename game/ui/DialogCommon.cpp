/*
 * Opens and closes a dialog through its object's active flag, the only state it keeps.
 */
#include "game/ui/DialogCommon.h"

#include "engine/core/GameObject.h"

namespace game {

void DialogCommon::Open() {
    gameObject().SetActive(true);
}

void DialogCommon::Close() {
    gameObject().SetActive(false);
}

bool DialogCommon::isOpen() const {
    return gameObject().activeSelf();
}

}  // namespace game
