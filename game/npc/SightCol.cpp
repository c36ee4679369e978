/*
 * Puts each sense volume on the shared sight layer as it wakes, narrows what that layer meets and
 * links the volume to its NPC.
 */
#include "game/npc/SightCol.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "game/combat/Bullet.h"
#include "game/foundation/LayerRules.h"
#include "game/npc/NPCCtrl.h"
#include "game/npc/WP.h"

namespace game {

void SightCol::SetUpLayers() {
    engine::Layers::Define(SIGHT_LAYER, SIGHT_LAYER_NAME);
    engine::Layers::Define(WP::WP_LAYER, WP::WP_LAYER_NAME);
    engine::Physics::IgnoreLayerCollision(SIGHT_LAYER, SIGHT_LAYER);
    engine::Physics::IgnoreLayerCollision(SIGHT_LAYER, WP::WP_LAYER);
    engine::Physics::IgnoreLayerCollision(SIGHT_LAYER, Bullet::BULLET_LAYER);
    engine::Physics::IgnoreLayerCollision(WP::WP_LAYER, Bullet::BULLET_LAYER);
}

void SightCol::Awake() {
    gameObject().SetLayer(SIGHT_LAYER);
    SetUpLayers();
    // The mask acts on the whole layer, not on this object, so a volume waking with another mask
    // would affect the others too.
    LayerRules::MeetOnly(SIGHT_LAYER, lm_Sensed);
    if (!npcCtrl) {
        npcCtrl = GetComponentInParent<NPCCtrl>();
    }
}

}  // namespace game
