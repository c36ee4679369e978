#include "game/mission/JobList.h"

namespace game {

void JobList::Show(int /*missionId*/) {}

}  // namespace game
