/*
 * Moves the head volume to its own layer, limits what that layer meets, and switches the collider
 * off when no status is found.
 */
#include "game/character/HeadCol.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/character/CharaStatus.h"
#include "game/foundation/LayerRules.h"

namespace game {

void HeadCol::Awake() {
    gameObject().SetLayer(HEAD_LAYER);
    engine::Layers::Define(HEAD_LAYER, HEAD_LAYER_NAME);
    LayerRules::MeetOnly(HEAD_LAYER, lm_HitBy);
    // An unset selfRoot and a root without a parent both count as having no status.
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
