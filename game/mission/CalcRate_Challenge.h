#pragma once
// CalcRate_Challenge: the share of a mission's offered weapon challenges that are achieved, in
// percent; 0 for a mission that offers none.

#include "game/mission/CalcRate.h"

namespace game {

class CalcRate_Challenge : public CalcRate {
  public:
    explicit CalcRate_Challenge(int missionId);
};

}  // namespace game
