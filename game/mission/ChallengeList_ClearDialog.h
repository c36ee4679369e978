#pragma once
// ChallengeList_ClearDialog: the clear dialog's challenge list after a challenge run: every offered
// challenge with its check mark, the one just played in the updated colour, "new" on a first pass.

#include "engine/core/Ref.h"
#include "game/mission/ChallengeList.h"

namespace game {

class ActResult;
class ClearDialog;

class ChallengeList_ClearDialog : public ChallengeList {
  public:
    engine::Ref<ActResult> actResult;
    engine::Ref<ClearDialog> clearDialog;

    void Show(int missionId) override;
    void Hide();
    void GenerateItem(int type) override;
};

}  // namespace game
