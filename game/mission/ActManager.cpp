#include "game/mission/ActManager.h"

#include "engine/core/EventLog.h"
#include "engine/core/StaticReset.h"

namespace game {

ActManager::State ActManager::state = ActManager::State::None;

namespace {
const engine::StaticReset resetActManager([] { ActManager::state = ActManager::State::None; });
}  // namespace

void ActManager::ReceiveFlag(ObjStatus::Flag flag, const engine::Vector3& pos) {
    if (state != State::Act) {
        return;
    }
    if (flag == ObjStatus::Flag::Clear) {
        ++clearFlagCount_present;
        if (clearFlagCount_present == clearFlagCount_required) {
            lastTargetPos = pos;
            onClear = true;
            engine::EventLog::Emit("actClear", {{"id", currentID}});
        }
    } else if (flag == ObjStatus::Flag::GameOver) {
        state = State::GameOver;
        engine::EventLog::Emit("actGameOver", {{"id", currentID}});
    }
}

void ActManager::PlayerDamaged() {
    if (state == State::Act) {
        task_damaged = true;
    }
}

void ActManager::ReceiveDistanceBetweenDeadandPlayer(float distance) {
    task_attackDistanceList.push_back(static_cast<int>(distance));
}

}  // namespace game
