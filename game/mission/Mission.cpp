/*
 * Finds both mission components on the object this one sits on, and checks that neither is absent
 * before others use the references.
 */
#include "game/mission/Mission.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"

namespace game {

void Mission::Awake() {
    actManager = GetComponent<ActManager>();
    actGenerator = GetComponent<ActGenerator>();
    engine::CheckRequired(*this, actManager && actGenerator, "an ActManager and an ActGenerator");
}

}  // namespace game
