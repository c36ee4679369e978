/*
 * Shows the challenge marks after a challenge run and singles out the one just played. It relies
 * on ChallengeManager::type still holding that run's type and on ActResult having settled
 * challengeUpdated before Show builds the items.
 */
#include "game/mission/ChallengeList_ClearDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/mission/ActResult.h"
#include "game/mission/CalcRate_Challenge.h"
#include "game/mission/ChallengeData.h"
#include "game/mission/ChallengeManager.h"
#include "game/mission/ClearDialog.h"
#include "game/mission/ListItem_Task.h"

namespace game {

void ChallengeList_ClearDialog::Show(int missionId) {
    id = missionId;
    gameObject().SetActive(true);
    rateTxt->gameObject().SetActive(true);
    UpdateList();
    // The rate is computed afresh from the save store, so it includes a mark stored before this
    // call.
    rateTxt->text = std::to_string(CalcRate_Challenge(id).GetDispRate()) + "%";
}

void ChallengeList_ClearDialog::Hide() {
    gameObject().SetActive(false);
    // The rate text is switched separately from the list's own object, here and in Show.
    rateTxt->gameObject().SetActive(false);
}

void ChallengeList_ClearDialog::GenerateItem(int type) {
    const ChallengeData data(type);
    ListItem_Task& item = CreateMarkItem(type, data.label, data.savekey);
    item.nameTxt->color = engine::Color::white;
    // Only the challenge just played can show "new"; the other items keep the look CreateMarkItem
    // gave them.
    if (type == static_cast<int>(ChallengeManager::type)) {
        clearDialog->ChangeCheckMarkColor(*item.checkMark);
        item.newTxt->SetActive(actResult->challengeUpdated);
    }
}

}  // namespace game
