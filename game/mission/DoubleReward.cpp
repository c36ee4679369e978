/*
 * Offers a rewarded video and passes its reward on to the clear dialog. ShowBtn decides whether
 * the offer appears, OnClick starts the video through the base class, and OnRewarded is the only
 * place here that asks for the doubling.
 */
#include "game/mission/DoubleReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/platform/Ads.h"
#include "engine/ui/Button.h"
#include "game/foundation/TransData.h"
#include "game/mission/ClearDialog.h"
#include "game/services/AdServiceVid.h"

namespace game {

void DoubleReward::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (engine::CheckRequired(*this, clearDialog && button, "its clear dialog and a Button on its object")) {
        button->onClick.push_back([this] { OnClick(); });
    }
}

void DoubleReward::ShowBtn() {
    gameObject().SetActive(false);
    engine::SecondaryAdProvider* second = engine::Ads::Current().secondary();
    // Either provider is enough, and each may be absent, so its pointer is tested before it is
    // asked.
    const bool ready = (second && second->IsReady(TransData::RewardPlacementID)) ||
                       (AdServiceVid::script && AdServiceVid::script->IsLoaded());
    if (ready) {
        gameObject().SetActive(true);
    }
}

void DoubleReward::OnClick() {
    // Hidden before the video starts, so the same offer cannot be clicked twice.
    gameObject().SetActive(false);
    clearDialog->PlayedRewardVid();
    if (AdServiceVid::script) {
        // Registered before ShowRewardedVid, so the service already knows this object when the
        // video begins.
        AdServiceVid::script->rewardVidCommon = *this;
    }
    ShowRewardedVid();
}

void DoubleReward::OnRewarded() {
    clearDialog->DoubleReward();
}

}  // namespace game
