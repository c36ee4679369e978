/*
 * Loads a placement; with neither field given it means offset zero and index 0.
 */
#include "game/mission/MPP.h"

namespace game {

void MPP::Read(const engine::JsonReader& r) {
    r.Optional("pos", pos);
    r.Optional("posIndex", posIndex);
    if (posIndex < 0) {
        r.Fail("posIndex", "must not be negative");
    }
}

}  // namespace game
