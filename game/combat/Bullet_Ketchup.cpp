/*
 * Deals one Damager hit and destroys the blob; hit_ is set first, so further contacts before the
 * queued destruction takes effect are ignored.
 */
#include "game/combat/Bullet_Ketchup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/mission/BurgerCtrl.h"

namespace game {

void Bullet_Ketchup::OnTriggerEnter(engine::Collider& other) {
    if (hit_ || other.gameObject().GetComponent<BurgerCtrl>()) {
        return;
    }
    hit_ = true;
    Damager::OnTriggerEnter(other);
    engine::Destroy(gameObject());
}

}  // namespace game
