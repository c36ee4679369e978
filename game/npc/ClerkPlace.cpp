/*
 * Creates the clerk and follows its body in and out of the trigger volume through isHere,
 * resetting its pose on entry.
 */
#include "game/npc/ClerkPlace.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/npc/CivilCtrl.h"

namespace game {

void ClerkPlace::Awake() {
    if (!civilHolder) {
        return;
    }
    engine::GameObject& made =
        engine::Instantiate(*civilHolder, transform().position(), transform().rotation());
    made.transform().SetParent(transform().parent(), true);
    clerk = made;
    civilCtrl = made.GetComponent<CivilCtrl>();
    if (!civilCtrl) {
        return;
    }
    // State and type are written directly, without ChangeState, so CivilCtrl::Start finds a Clerk
    // and starts no patrol.
    civilCtrl->state = NPCCtrl::State::Still;
    civilCtrl->type = CivilCtrl::Type::Clerk;
}

bool ClerkPlace::IsClerkBody(const engine::Collider& other) const {
    return clerk && &other.gameObject() == clerk.get();
}

void ClerkPlace::OnTriggerEnter(engine::Collider& other) {
    // While isHere is set, further enter events do not reset the clerk again.
    if (isHere || !IsClerkBody(other) || !civilCtrl) {
        return;
    }
    isHere = true;
    civilCtrl->ChangeState(NPCCtrl::State::Still);
    civilCtrl->ReturnToInitPos_Start();
}

void ClerkPlace::OnTriggerExit(engine::Collider& other) {
    if (IsClerkBody(other)) {
        isHere = false;
    }
}

}  // namespace game
