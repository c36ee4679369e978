#include "game/character/HeadCol.h"

#include "engine/physics/Collider.h"
#include "game/character/CharaStatus.h"

namespace game {

void HeadCol::Awake() {
    engine::Transform* figure = selfRoot ? selfRoot->parent() : nullptr;
    charaStatus = figure ? figure->gameObject().GetComponent<CharaStatus>() : nullptr;
    if (charaStatus) {
        return;
    }
    if (auto* col = GetComponent<engine::Collider>()) {
        col->SetEnabled(false);
    }
}

}  // namespace game
