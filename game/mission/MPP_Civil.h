#pragma once
// MPP_Civil: a civilian placement. Mission records may list them; staging does not create them.

#include "game/mission/MPP.h"

namespace game {

struct MPP_Civil : MPP {
    int body = 0;
    int figure = -1;
    int sex = 0;
    /// Civilian type.
    int type = 0;

    void Read(const engine::JsonReader& r);
};

}  // namespace game
