/*
 * Forwards a body's entry to NoticedPlayer, whose overrides are not even called when the NPC is
 * already alarmed.
 */
#include "game/npc/SightColBottom.h"

#include "engine/physics/Collider.h"
#include "game/npc/NPCCtrl.h"

namespace game {

void SightColBottom::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Ragdoll") || !npcCtrl || npcCtrl->IsNoticePlayer()) {
        return;
    }
    npcCtrl->NoticedPlayer();
}

}  // namespace game
