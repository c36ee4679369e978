/*
 * Looks up the player once at start and recomputes the distance every frame while that reference
 * holds. If several objects carry the tag, the first one returned is used.
 */
#include "game/world/MeasureDistance.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace game {

void MeasureDistance::Start() {
    const std::vector<engine::GameObject*> found = engine::GameObject::FindGameObjectsWithTag("Player");
    if (!found.empty()) {
        player = found.front()->transform();
    }
}

void MeasureDistance::Update() {
    if (player) {
        distance = engine::Vector3::Distance(transform().position(), player->position());
    }
}

}  // namespace game
