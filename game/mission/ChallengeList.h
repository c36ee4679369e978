#pragma once
// ChallengeList: the common base of the challenge lists: one item per challenge the mission offers,
// in type order.

#include "game/mission/JobList.h"

namespace game {

class ChallengeList : public JobList {
  public:
    void SetItems() override;
};

}  // namespace game
