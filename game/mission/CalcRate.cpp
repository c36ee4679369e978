/*
 * Counts offered and achieved marks for the subclasses, which turn the two counts into a
 * percentage.
 */
#include "game/mission/CalcRate.h"

#include <cmath>
#include <string>

#include "engine/platform/SaveStore.h"
#include "game/foundation/SaveKey.h"

namespace game {

void CalcRate::AddCount(bool used, std::string_view key) {
    // An unoffered mark changes neither count, even if its key is stored true, so clear cannot
    // exceed use.
    if (!used) {
        return;
    }
    ++use;
    if (engine::SaveStore::LoadBool(SaveKey::MissionKey(id, key))) {
        ++clear;
    }
}

int CalcRate::RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double frac = value - down;
    if (frac > 0.5) {
        return static_cast<int>(down) + 1;
    }
    if (frac < 0.5) {
        return static_cast<int>(down);
    }
    const int d = static_cast<int>(down);
    return d % 2 == 0 ? d : d + 1;
}

}  // namespace game
