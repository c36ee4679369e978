#include "game/npc/SightCol.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "game/combat/Bullet.h"
#include "game/npc/NPCCtrl.h"
#include "game/npc/WP.h"

namespace game {

namespace {

/// Layers a and b stop meeting. Asked first, since every change of the matrix rebuilds the pairs of
/// both layers, and every volume and waypoint asks again when it wakes.
void Ignore(int a, int b) {
    if (!engine::Physics::GetIgnoreLayerCollision(a, b)) {
        engine::Physics::IgnoreLayerCollision(a, b);
    }
}

}  // namespace

void SightCol::SetUpLayers() {
    engine::Layers::Define(SIGHT_LAYER, SIGHT_LAYER_NAME);
    engine::Layers::Define(WP::WP_LAYER, WP::WP_LAYER_NAME);
    Ignore(SIGHT_LAYER, SIGHT_LAYER);
    Ignore(SIGHT_LAYER, WP::WP_LAYER);
    Ignore(SIGHT_LAYER, Bullet::BULLET_LAYER);
    Ignore(WP::WP_LAYER, Bullet::BULLET_LAYER);
}

void SightCol::IgnoreUnsensedLayers() const {
    for (int layer = 0; layer < 32; ++layer) {
        if (!((lm_Sensed >> layer) & 1u)) {
            Ignore(SIGHT_LAYER, layer);
        }
    }
}

void SightCol::Awake() {
    gameObject().SetLayer(SIGHT_LAYER);
    SetUpLayers();
    IgnoreUnsensedLayers();
    if (!npcCtrl) {
        npcCtrl = GetComponentInParent<NPCCtrl>();
    }
}

}  // namespace game
