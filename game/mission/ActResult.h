#pragma once
// ActResult: measures a mission run (time, damage taken, kill distances) and, at the clear, turns it
// into the stored records: clear count, best time, task marks or the challenge mark.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ActManager;
class ChallengeManager;
class ClearDialog;

class ActResult : public engine::Behaviour {
  public:
    enum class TaskState {
        NotClear = 0,  ///< not achieved in this run
        ThisTime = 1,  ///< achieved in this run, and already before
        Updated = 2,   ///< achieved for the first time in this run
    };
    /// Kills from at least this far (whole metres, ground plane) count for the long-range task.
    static constexpr int LONG_RANGE = 70;

    engine::Ref<ActManager> actManager;
    engine::Ref<ChallengeManager> challengeManager;
    engine::Ref<ClearDialog> clearDialog;

    /// "Mission/M" + id, set by Process.
    std::string fileName;
    /// Game seconds the run has taken (stops at the clear).
    float actingTime = 0.0f;
    bool task_damaged = false;
    /// Whole metres from where the player attacked each clear-flagged target it killed.
    std::vector<int> task_attackDistanceList;
    TaskState state_noDamage = TaskState::NotClear;
    TaskState state_rangeLong = TaskState::NotClear;
    /// The challenge of this run was cleared for the first time.
    bool challengeUpdated = false;
    /// The clear beat the stored best time by a whole second or more, or set the first one.
    bool recordUpdated = false;

    /// Starts a run: no damage, no time, no distances, tasks NotClear.
    void Reset();
    void Damaged() { task_damaged = true; }
    /// Appends `floatDistance` truncated to whole metres.
    void SetAttackDistance(float floatDistance);
    /// Stores the clear of mission `id`: clear count, best time, this run's time and record mark in
    /// the clear dialog, then the task or challenge marks, then the analytics events.
    void Process(int id);
    void ProcessData_Task();
    void ProcessData_Challenge();
    /// False when no distance was recorded; else every distance is at least LONG_RANGE.
    bool AllDistanceIsInLongRange() const;
    /// Writes time, damage flag, distances and the long-range result to the developer log.
    void OutputLog() const;

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Update() override;
};

}  // namespace game
