#include "game/mission/MPP_Civil.h"

namespace game {

void MPP_Civil::Read(const engine::JsonReader& r) {
    // Called explicitly because this Read hides the base one; without it the position would be
    // ignored.
    MPP::Read(r);
    r.Optional("body", body);
    r.Optional("figure", figure);
    r.Optional("sex", sex);
    r.Optional("type", type);
}

}  // namespace game
