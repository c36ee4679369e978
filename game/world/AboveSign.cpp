/*
 * Swaps the arrow's material for the pink one, provided the arrow reference is set.
 */
#include "game/world/AboveSign.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void AboveSign::SetColor_Pink() {
    if (arrowMR) {
        arrowMR->SetMaterial(pink);
    }
}

}  // namespace game
