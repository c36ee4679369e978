#include "game/character/HeadCol.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/character/CharaStatus.h"

namespace game {

void HeadCol::Awake() {
    gameObject().SetLayer(HEAD_LAYER);
    engine::Layers::Define(HEAD_LAYER, HEAD_LAYER_NAME);
    for (int layer = 0; layer < 32; ++layer) {
        // Asked first: every change of the matrix rebuilds the pairs of both layers.
        if (!((lm_HitBy >> layer) & 1u) && !engine::Physics::GetIgnoreLayerCollision(HEAD_LAYER, layer)) {
            engine::Physics::IgnoreLayerCollision(HEAD_LAYER, layer);
        }
    }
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
