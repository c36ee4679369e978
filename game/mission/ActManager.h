#pragma once
// ActManager: the running mission: its state (class-wide, read by many subsystems through IsOnAct),
// the count of defeated targets and the records its tasks are judged on. One per play scene.
//
// This is the first part of the class: the state, the reports that targets and the player send when
// they die or are hurt, and the records those reports fill. Staging, the clear sequence, results and
// rewards join it with the missions.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/combat/ObjStatus.h"

namespace game {

class ActManager : public engine::Component {
  public:
    enum class State { None = 0, Act = 1, GameOver = 2 };
    /// The mission state, class-wide (reset for each runtime).
    static State state;

    /// Id of the running (or last) mission.
    int currentID = 0;
    /// Defeats the mission needs, and those reported so far.
    int clearFlagCount_required = 0;
    int clearFlagCount_present = 0;
    /// Where the last required target died.
    std::optional<engine::Vector3> lastTargetPos;
    /// The clear sequence is running.
    bool onClear = false;
    /// The player was hurt during this run (fails the no-damage task).
    bool task_damaged = false;
    /// Horizontal distances (whole metres) from where the player fired to each target it killed.
    std::vector<int> task_attackDistanceList;

    /// True while a mission runs.
    static bool IsOnAct() { return state == State::Act; }
    bool IsOnClear() const { return onClear; }

    /// Counts a report; ignored unless a mission runs. Clear: one more defeat, and when the count
    /// equals the required number the mission clears (onClear, event "actClear"). GameOver: the
    /// mission fails (state GameOver, event "actGameOver").
    void ReceiveFlag(ObjStatus::Flag flag, const engine::Vector3& pos);
    /// While a mission runs, marks the run as damaged.
    void PlayerDamaged();
    /// Appends `distance` truncated to whole metres to task_attackDistanceList.
    void ReceiveDistanceBetweenDeadandPlayer(float distance);
};

}  // namespace game
