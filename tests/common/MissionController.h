#pragma once
// The mission controller as the play scene wires it (ActResult, ActManager, ActGenerator, ChallengeManager on
// one object), for fixtures that need the mission state without staging missions.

#include "engine/core/GameObject.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/mission/ActResult.h"
#include "game/mission/ChallengeManager.h"

namespace testing_support {

inline game::ActManager& AddMissionController() {
    engine::GameObject& controller = engine::GameObject::Create("MissionController");
    const bool wasActive = controller.activeSelf();
    controller.SetActive(false);  // the components wake once wired
    auto& result = controller.AddComponent<game::ActResult>();
    auto& manager = controller.AddComponent<game::ActManager>();
    controller.AddComponent<game::ActGenerator>();
    manager.actResult = result;
    manager.challengeManager = controller.AddComponent<game::ChallengeManager>();
    result.actManager = manager;
    controller.SetActive(wasActive);
    return manager;
}

}  // namespace testing_support
