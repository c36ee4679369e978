/*
 * Searches for the animation doorway only when the template set none.
 */
#include "game/character/CharaCtrl.h"

#include "game/character/CharaAnim.h"

namespace game {

void CharaCtrl::Awake() {
    ObjCtrl::Awake();
    if (!charaAnim) {
        charaAnim = GetComponent<CharaAnim>();
    }
}

}  // namespace game
