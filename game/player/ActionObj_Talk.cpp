/*
 * Filters the base entry by the parent's NPCCtrl and forwards a press to ActionBtn::Talk.
 */
#include "game/player/ActionObj_Talk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/npc/NPCCtrl.h"
#include "game/player/ActionBtn.h"

namespace game {

void ActionObj_Talk::EnterPlayer(engine::Collider& other) {
    engine::Transform* person = transform().parent();
    auto* ctrl = person ? person->gameObject().GetComponent<NPCCtrl>() : nullptr;
    // Asked on entry only. A spot with no parent or no NPCCtrl still offers the button.
    if (ctrl && ctrl->IsNoticePlayer()) {
        return;
    }
    ActionObj::EnterPlayer(other);
}

void ActionObj_Talk::Act(ActionBtn& btn) {
    btn.Talk();
}

}  // namespace game
