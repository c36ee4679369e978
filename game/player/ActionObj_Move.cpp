/*
 * Hands the target from GetTo to the button's Move, or logs the fault and closes the button when
 * there is none.
 */
#include "game/player/ActionObj_Move.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/ActionBtn.h"

namespace game {

void ActionObj_Move::Act(ActionBtn& btn) {
    if (engine::Transform* target = GetTo()) {
        btn.Move(*target);
        return;
    }
    engine::Log::Error("ActionObj_Move '", gameObject().name, "': no target to move the player to");
    btn.Close();
}

}  // namespace game
