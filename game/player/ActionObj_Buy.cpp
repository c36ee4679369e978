/*
 * Opens the shop dialog from a counter spot once a dialog and a clerk are both found. A missing
 * dialog is logged as a fault, while an absent clerk is an ordinary case that the player is told
 * about.
 */
#include "game/player/ActionObj_Buy.h"

#include "engine/core/Log.h"
#include "engine/core/ProgrammerError.h"
#include "game/npc/ClerkPlace.h"
#include "game/player/ActionBtn.h"
#include "game/ui/BuyDialog.h"

namespace game {

void ActionObj_Buy::Awake() {
    engine::CheckRequired(*this, clerkPlace, "its counter's clerk place");
}

bool ActionObj_Buy::IsClerkHere() const {
    return clerkPlace->clerk != nullptr && clerkPlace->isHere;
}

void ActionObj_Buy::Act(ActionBtn& btn) {
    if (!btn.buyDialog) {
        engine::Log::Error("ActionObj_Buy '", gameObject().name, "': the action button has no shop");
        return;
    }
    if (!IsClerkHere()) {
        btn.Toast({"There is no clerk.", "店員がいない", "No hay vendedor."});
        return;
    }
    // Only BuyChara selects the character page; every other type falls to the gun page.
    btn.buyDialog->Open(type == Type::BuyChara ? BuyDialog::State::Chara : BuyDialog::State::Gun);
}

}  // namespace game
