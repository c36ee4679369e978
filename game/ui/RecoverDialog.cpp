/*
 * Runs the exchange of a rewarded video for life. PlayVidBtn registers this dialog and starts the
 * video, and the outcome comes back through OnRewarded or OnSkipped. The reward applies its
 * effects one by one, skipping those whose player component is absent, and a timed call brings a
 * hidden item back.
 */
#include "game/ui/RecoverDialog.h"

#include "engine/anim/FullBodyIK.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaBody.h"
#include "game/character/CharaCtrl.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/player/PlayerItem.h"
#include "game/player/PlayerStatus.h"
#include "game/services/AdServiceVid.h"
#include "game/services/RecoverBtn.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/UIinPlay.h"

namespace game {

void RecoverDialog::Awake() {
    // The drink isn't required here, because OnRewarded can do without it.
    engine::CheckRequired(*this, player && recoverBtn && generalSE && uiInPlay,
                          "the player, the recovery button, the sound catalogue and the HUD");
}

void RecoverDialog::Open() {
    gameObject().SetActive(true);
}

void RecoverDialog::Close() {
    gameObject().SetActive(false);
}

void RecoverDialog::PlayVidBtn() {
    recoverBtn->CloseObjs();
    if (AdServiceVid::script) {
        // Registered before the video starts, so that the receiver is in place when the result
        // arrives.
        AdServiceVid::script->rewardVidCommon = *this;
    }
    ShowRewardedVid();
}

void RecoverDialog::OnRewarded() {
    if (auto* status = player->GetComponent<PlayerStatus>()) {
        status->ChangeLife(RECOVER_AMOUNT);
    }
    if (auto* attack = player->GetComponent<AttackCtrlPlayer>()) {
        attack->UnAim();
    }
    auto* ctrl = player->GetComponent<CharaCtrl>();
    if (ctrl && ctrl->charaAnim) {
        ctrl->charaAnim->SetAnim(CharaAnim::RECOVER);
    }
    // Each link down to the hand bone may be absent; then only the drink is left out, and the
    // sound and toast still follow.
    if (recoverDrink && ctrl && ctrl->charaBody && ctrl->charaBody->ik && ctrl->charaBody->ik->leftHandBone) {
        // The bone becomes the drink's parent, so the drink moves with the hand.
        engine::Instantiate(*recoverDrink, ctrl->charaBody->ik->leftHandBone.get());
    }
    generalSE->Play(GeneralSE::Recover);
    uiInPlay->ShowToast(
        DynamicLocalizer::Get("I am overflowing with life!", "力がみなぎった", "¡Estoy rebosante de vida!"));
    auto* item = player->GetComponent<PlayerItem>();
    // Only a held item is hidden, so the delayed show is scheduled only when there is something to
    // bring back.
    if (item && item->Having()) {
        HideHavingItem();
        Invoke(
            "ShowHavingItem", [this] { ShowHavingItem(); }, HIDE_ITEM_TIME);
    }
}

void RecoverDialog::OnSkipped() {
    uiInPlay->ShowToast(DynamicLocalizer::Get("Skipped", "スキップ", ""));
}

void RecoverDialog::HideHavingItem() {
    if (auto* item = player->GetComponent<PlayerItem>()) {
        item->ShowHideItem(false);
    }
}

void RecoverDialog::ShowHavingItem() {
    if (auto* item = player->GetComponent<PlayerItem>()) {
        item->ShowHideItem(true);
    }
}

}  // namespace game
