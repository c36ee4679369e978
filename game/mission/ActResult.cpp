/*
 * Gathers the figures of a run and turns them into saved records. Update adds up the time,
 * SetAttackDistance and the damage flag collect task data, and Process, called from
 * ActManager::Clear, stores the clear count, the best time and the tasks or challenge of the
 * current mode. Reset has to precede each run, because Process uses whatever has built up since.
 * Process also sets `fileName`, the key prefix that both ProcessData methods rely on.
 */
#include "game/mission/ActResult.h"

#include <algorithm>

#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/SaveStore.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ActManager.h"
#include "game/mission/ChallengeManager.h"
#include "game/mission/ClearDialog.h"
#include "game/services/AnalyticsManager.h"

namespace game {

using engine::SaveStore;

void ActResult::Reset() {
    task_damaged = false;
    actingTime = 0.0f;
    task_attackDistanceList.clear();
    state_noDamage = TaskState::NotClear;
    state_rangeLong = TaskState::NotClear;
    challengeUpdated = false;
    recordUpdated = false;
}

void ActResult::Update() {
    // The state is still Act during the clear sequence, so the second test is what keeps that time
    // out of the result.
    if (ActManager::IsOnAct() && !actManager->IsOnClear()) {
        actingTime += engine::Time::deltaTime;
    }
}

void ActResult::SetAttackDistance(float floatDistance) {
    // Cut to whole metres, not rounded: 29.9 is kept as 29, so a distance just under LONG_RANGE is
    // not lifted up to it.
    task_attackDistanceList.push_back(static_cast<int>(floatDistance));
}

void ActResult::Process(int id) {
    fileName = std::string(SaveKey::Mission) + std::to_string(id);
    const std::string clearKey = fileName + std::string(SaveKey::ClearCount);
    SaveStore::Save(clearKey, SaveStore::LoadInt(clearKey) + 1);

    const std::string timeKey = fileName + std::string(SaveKey::MinClearTime);
    // Loaded before the new time is saved, because recordUpdated is worked out against the old
    // record. A value of about 0 is taken as no record, so a first clear is both stored and
    // announced.
    const float best = SaveStore::LoadFloat(timeKey);
    const bool noRecord = engine::Mathf::Approximately(best, 0.0f);
    if (noRecord || best > actingTime) {
        SaveStore::Save(timeKey, actingTime);
    }
    // A run that beats the record by less than a whole second is stored but not announced
    // (61.9 s against 62.4 s), even where the two fall in different whole seconds.
    recordUpdated = noRecord || best - actingTime >= 1.0f;
    clearDialog->SetThisTime(actingTime);
    clearDialog->recordUpdated = recordUpdated;

    if (ActManager::IsModeNormal()) {
        ProcessData_Task();
    } else {
        ProcessData_Challenge();
    }
    AnalyticsManager::SendMissionStep(id, "Clear");
    AnalyticsManager::SendClearTime(id, actingTime);
}

namespace {

/// Marks the task stored under `key` as achieved and tells whether it was new.
ActResult::TaskState Achieve(const std::string& key) {
    // Has to be read before the save, which sets it to true. The first success gives Updated and
    // later ones ThisTime; a task missed in this run stays NotClear, even if an earlier run
    // achieved it.
    const bool before = SaveStore::LoadBool(key);
    SaveStore::Save(key, true);
    return before ? ActResult::TaskState::ThisTime : ActResult::TaskState::Updated;
}

}  // namespace

void ActResult::ProcessData_Task() {
    if (!task_damaged) {
        state_noDamage = Achieve(fileName + std::string(SaveKey::NoDamage));
    }
    if (AllDistanceIsInLongRange()) {
        state_rangeLong = Achieve(fileName + std::string(SaveKey::Range_Long));
    }
}

void ActResult::ProcessData_Challenge() {
    const std::string key = fileName + ChallengeManager::GetSaveKey();
    // True only when this mission had no stored success under the current challenge's key; as
    // above, the load must come before the save.
    challengeUpdated = !SaveStore::LoadBool(key);
    SaveStore::Save(key, true);
}

bool ActResult::AllDistanceIsInLongRange() const {
    // std::all_of is true for an empty range, so without this test a run with no recorded distance
    // would earn the long-range task. Otherwise a single shorter distance is enough to lose it.
    if (task_attackDistanceList.empty()) {
        return false;
    }
    return std::all_of(task_attackDistanceList.begin(), task_attackDistanceList.end(),
                       [](int d) { return d >= LONG_RANGE; });
}

void ActResult::OutputLog() const {
    engine::Log::Info("ActResult: time ", actingTime, " s, damaged ", task_damaged ? "yes" : "no",
                      ", long range ", AllDistanceIsInLongRange() ? "yes" : "no");
    TransMethod::OutputListContent(task_attackDistanceList);
}

void ActResult::Inspect(engine::Inspector& out) const {
    out.Field("actingTime", actingTime);
    out.Field("task_damaged", task_damaged);
    out.Field("recordUpdated", recordUpdated);
}

}  // namespace game
