#include "game/mission/DoubleReward.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/mission/ClearDialog.h"

namespace game {

void DoubleReward::Awake() {
    ENGINE_ASSERT(clearDialog, "DoubleReward needs its clear dialog");
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.push_back([this] { OnClick(); });
    }
}

void DoubleReward::ShowBtn() {
    gameObject().SetActive(false);
    if (isVideoReady && isVideoReady()) {
        gameObject().SetActive(true);
    }
}

void DoubleReward::OnClick() {
    gameObject().SetActive(false);
    clearDialog->PlayedRewardVid();
    if (showVideo) {
        showVideo(*this);
    }
}

void DoubleReward::OnRewarded() {
    clearDialog->DoubleReward();
}

}  // namespace game
