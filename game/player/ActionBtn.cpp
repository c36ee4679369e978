#include "game/player/ActionBtn.h"

#include "engine/core/GameObject.h"

namespace game {

void ActionBtn::Close() {
    gameObject().SetActive(false);
}

}  // namespace game
