/*
 * Turns contacts of the player's collider with a trigger volume into offers on the context action
 * button. The button comes from the entering collider's own RefHolder, and the reference kept on
 * entry is the one the exit reports to. Both trigger callbacks go through virtual methods, so a
 * subclass can change what entering or leaving does while the tag test stays in one place.
 */
#include "game/player/ActionObj.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/character/RefHolder.h"
#include "game/player/ActionBtn.h"

namespace game {

void ActionObj::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(PLAYER_TAG)) {
        EnterPlayer(other);
    }
}

void ActionObj::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(PLAYER_TAG)) {
        ExitPlayer(other);
    }
}

void ActionObj::EnterPlayer(engine::Collider& other) {
    auto* refs = other.gameObject().GetComponent<RefHolder>();
    if (!refs || !refs->actionBtn) {
        engine::Log::Error("ActionObj ", engine::PathOf(gameObject()), ": the entering player '",
                           engine::PathOf(other.gameObject()), "' carries no action button in its RefHolder");
        return;
    }
    // Remembered before Open runs, because ExitPlayer gets its button from here and not from the
    // leaving collider.
    actionBtn = refs->actionBtn;
    actionBtn->Open(*this);
}

void ActionObj::ExitPlayer(engine::Collider& /*other*/) {
    // Empty until an entry has found a button; then there is no offer to withdraw.
    if (actionBtn) {
        actionBtn->Leave(*this);
    }
}

bool ActionObj::IsClerkHere() const {
    return false;
}

engine::Transform* ActionObj::GetTo() const {
    return nullptr;
}

void ActionObj::Act(ActionBtn& btn) {
    switch (type) {
        case Type::Sleep:
            btn.Sleep();
            return;
        case Type::EditChara:
            btn.EditChara();
            return;
        default:
            engine::Log::Error("ActionObj ", engine::PathOf(gameObject()),
                               ": a plain spot cannot offer kind ", static_cast<int>(type),
                               "; it needs its ActionObj subclass");
    }
}

}  // namespace game
