#include "game/wanted/StarManager.h"

#include <algorithm>

#include "engine/core/EventLog.h"
#include "engine/core/Inspector.h"

namespace game {

void StarManager::ChangeValue(int amount) {
    value = std::max(0, value + amount);
    engine::EventLog::Emit("starValue", {{"amount", amount}, {"value", value}});
}

void StarManager::Inspect(engine::Inspector& out) const {
    out.Field("value", value);
}

}  // namespace game
