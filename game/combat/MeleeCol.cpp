/*
 * Awake puts the volume on the shared melee layer and finds the components that the contact step
 * uses without checks. On contact the carrier's own parts are filtered out first, then the Damager
 * base handles the attack, and the collider goes off until other code enables it again.
 */
#include "game/combat/MeleeCol.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/ProgrammerError.h"
#include "engine/physics/Collider.h"
#include "game/combat/ObjStatus.h"
#include "game/foundation/LayerRules.h"

namespace game {

void MeleeCol::Awake() {
    gameObject().SetLayer(MELEE_LAYER);
    engine::Layers::Define(MELEE_LAYER, MELEE_LAYER_NAME);
    LayerRules::MeetOnly(MELEE_LAYER, lm_Hits);
    if (!aud) {
        aud = GetComponent<engine::AudioSource>();
    }
    if (!col) {
        col = GetComponent<engine::Collider>();
    }
    engine::CheckRequired(*this, aud && col, "its AudioSource and Collider");
    if (type == Type::Punch) {
        damage = damage_punch;
    }
}

bool MeleeCol::IsOwnFigure(const engine::Collider& other) const {
    const ObjStatus* own = GetComponentInParent<ObjStatus>();
    // Without the test of own, two nulls would compare equal and a wall with no ObjStatus would
    // pass as the carrier.
    return own && other.GetComponentInParent<ObjStatus>() == own;
}

void MeleeCol::OnTriggerEnter(engine::Collider& other) {
    if (IsOwnFigure(other)) {
        return;
    }
    Damager::OnTriggerEnter(other);
    // Own parts have returned before this, so brushing the carrier's body does not use up the
    // swing.
    col->SetEnabled(false);
    if (clip) {
        aud->PlayOneShot(clip, vol_punch);
    }
}

void MeleeCol::Inspect(engine::Inspector& out) const {
    out.Field("type", static_cast<int>(type));
    out.Field("damage", damage);
    out.Field("col", col && col->enabled());
}

}  // namespace game
