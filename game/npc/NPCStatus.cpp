/*
 * Links damage and removal of an NPC to its controller and carried item.
 */
#include "game/npc/NPCStatus.h"

#include "game/npc/NPCCtrl.h"
#include "game/npc/NPCItem.h"
#include "game/world/ItemHolder.h"

namespace game {

void NPCStatus::Awake() {
    CharaStatus::Awake();
    if (!npcCtrl) {
        npcCtrl = GetComponent<NPCCtrl>();
    }
}

void NPCStatus::Attacked(const AttackedData& data) {
    // The base goes first because `dead` must already reflect this hit when it is tested below.
    CharaStatus::Attacked(data);
    if (!dead && npcCtrl) {
        npcCtrl->NoticedPlayer();
    }
}

void NPCStatus::DestroySelf() {
    if (auto* item = GetComponent<NPCItem>()) {
        item->Release();
    }
    CharaStatus::DestroySelf();
}

}  // namespace game
