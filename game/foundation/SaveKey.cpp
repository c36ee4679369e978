/*
 * Builds the keys that carry an id by plain concatenation, with no range check; MissionKey extends
 * what WithId returns.
 */
#include "game/foundation/SaveKey.h"

namespace game {

std::string SaveKey::WithId(std::string_view prefix, int id) {
    std::string key(prefix);
    key += std::to_string(id);
    return key;
}

std::string SaveKey::MissionKey(int missionId, std::string_view suffix) {
    std::string key = WithId(Mission, missionId);
    key += suffix;
    return key;
}

}  // namespace game
