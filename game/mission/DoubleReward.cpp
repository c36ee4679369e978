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
    engine::CheckRequired(*this, clearDialog, "its clear dialog");
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.push_back([this] { OnClick(); });
    }
}

void DoubleReward::ShowBtn() {
    gameObject().SetActive(false);
    engine::SecondaryAdProvider* second = engine::Ads::Current().secondary();
    const bool ready = (second && second->IsReady(TransData::RewardPlacementID)) ||
                       (AdServiceVid::script && AdServiceVid::script->IsLoaded());
    if (ready) {
        gameObject().SetActive(true);
    }
}

void DoubleReward::OnClick() {
    gameObject().SetActive(false);
    clearDialog->PlayedRewardVid();
    if (AdServiceVid::script) {
        AdServiceVid::script->rewardVidCommon = *this;
    }
    ShowRewardedVid();
}

void DoubleReward::OnRewarded() {
    clearDialog->DoubleReward();
}

}  // namespace game
