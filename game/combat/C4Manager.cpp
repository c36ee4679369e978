/*
 * Keeps the list of placed bombs and matches the blast button to it. SwitchOn schedules Blast,
 * which explodes the front bomb and destroys it. The bomb's OnDestroy then calls Remove, which
 * drops the entry and refreshes the button.
 */
#include "game/combat/C4Manager.h"

#include <algorithm>

#include "engine/core/Inspector.h"
#include "engine/core/Runtime.h"
#include "game/combat/Bullet_C4.h"
#include "game/combat/Explosion.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/UIinPlay.h"

namespace game {

void C4Manager::Start() {
    UpdateBlastBtn();
}

void C4Manager::Add(engine::GameObject& c4) {
    if (auto* bomb = c4.GetComponent<Bullet_C4>()) {
        // The bomb needs this link to call Remove when it is destroyed.
        bomb->c4Manager = this;
    }
    c4s.emplace_back(&c4);
    UpdateBlastBtn();
}

void C4Manager::Remove(engine::GameObject& c4) {
    // Also drops entries whose object is already gone.
    std::erase_if(c4s,
                  [&c4](const engine::Ref<engine::GameObject>& ref) { return !ref || ref.get() == &c4; });
    UpdateBlastBtn();
}

void C4Manager::UpdateBlastBtn() {
    if (blastBtn) {
        blastBtn->SetActive(!c4s.empty());
    }
}

void C4Manager::SwitchOn() {
    if (generalSE) {
        generalSE->Play(GeneralSE::BlastC4);
    }
    Invoke(
        "Blast", [this] { Blast(); }, BLAST_DELAY);
}

void C4Manager::Blast() {
    // Checked at blast time, since the bomb may have gone during the delay. The check also drops
    // dead entries, so front() below refers to a live object.
    if (ListIsEmpty()) {
        return;
    }
    engine::GameObject* bomb = c4s.front().get();
    if (auto* explosion = bomb->GetComponent<Explosion>()) {
        explosion->Explode();
    }
    // Destruction follows whether or not an Explosion was found, so the oldest bomb cannot block
    // the next.
    engine::Destroy(*bomb);
}

bool C4Manager::AnyPlaced() {
    // A bomb already blown this frame counts as gone, so a second blast in the same frame takes the next.
    std::erase_if(c4s,
                  [](const engine::Ref<engine::GameObject>& ref) { return !ref || ref->destroyQueued(); });
    return !c4s.empty();
}

bool C4Manager::ListIsEmpty() {
    if (AnyPlaced()) {
        return false;
    }
    if (uiInPlay) {
        uiInPlay->ShowToast(DynamicLocalizer::Get("There is no bomb.", "爆弾がない", "No hay bomba."));
    }
    return true;
}

void C4Manager::Inspect(engine::Inspector& out) const {
    out.Field("c4s", static_cast<int>(c4s.size()));
}

}  // namespace game
