#include "game/mission/Mission.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"

namespace game {

void Mission::Awake() {
    actManager = GetComponent<ActManager>();
    actGenerator = GetComponent<ActGenerator>();
    ENGINE_ASSERT(actManager && actGenerator,
                  "Mission: the mission controller needs an ActManager and an ActGenerator");
}

}  // namespace game
