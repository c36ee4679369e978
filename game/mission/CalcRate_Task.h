#pragma once
// CalcRate_Task: the task rate of a mission. A cleared mission is worth 50; its offered tasks
// (no damage, long range) share the other 50. A mission that offers no task rates 100. The rate
// does not look at the clear count: callers show it for cleared missions only.

#include "game/mission/CalcRate.h"

namespace game {

class CalcRate_Task : public CalcRate {
  public:
    explicit CalcRate_Task(int missionId);
};

}  // namespace game
