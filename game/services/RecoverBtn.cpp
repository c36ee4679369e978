/*
 * Checks each frame whether the recovery offer can be made and latches it once it is. Update sets
 * vidLoaded together with showing the button, and from then on returns early, so the conditions
 * are not checked again while the offer stands. Code that ends one of those conditions has to call
 * CloseObjs, which hides the objects and clears the latch.
 */
#include "game/services/RecoverBtn.h"

#include "engine/core/Inspector.h"
#include "engine/core/ProgrammerError.h"
#include "engine/platform/Ads.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/foundation/TransData.h"
#include "game/mission/ActManager.h"
#include "game/wanted/StarManager.h"

namespace game {

void RecoverBtn::Start() {
    // attackCtrlPlayer is left out because Update accepts its absence and then treats the scope as
    // not in use.
    engine::CheckRequired(*this, recoverBtn && recoverDialog && starManager,
                          "its button, dialog and StarManager");
    recoverBtn->SetActive(false);
}

void RecoverBtn::Update() {
    if (vidLoaded || TransData::isGameOver || ActManager::IsOnAct()) {
        return;
    }
    const bool scope = attackCtrlPlayer && attackCtrlPlayer->sniperAiming;
    const engine::SecondaryAdProvider* second = engine::Ads::Current().secondary();
    if (starManager->GetLevel() == 0 && !scope && second && second->IsReady(TransData::RewardPlacementID)) {
        recoverBtn->SetActive(true);
        vidLoaded = true;
    }
}

void RecoverBtn::CloseObjs() {
    // Clearing the flag lets Update offer again as soon as its conditions hold, possibly on the
    // next frame.
    vidLoaded = false;
    recoverBtn->SetActive(false);
    recoverDialog->SetActive(false);
}

void RecoverBtn::Inspect(engine::Inspector& out) const {
    out.Field("vidLoaded", vidLoaded);
}

}  // namespace game
