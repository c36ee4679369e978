#pragma once
// DoubleReward: the clear dialog's offer to double the reward after a rewarded video. The button is
// shown only while a rewarded video is ready in either ads SDK; a video watched to the end pays the
// reward once more, a skipped or failed one pays nothing.

#include "engine/core/Ref.h"
#include "game/services/RewardVidCommon.h"

namespace game {

class ClearDialog;

class DoubleReward : public RewardVidCommon {
  public:
    engine::Ref<ClearDialog> clearDialog;

    /// Hidden, then shown only when a video is ready.
    void ShowBtn();
    /// Hides the button, marks the dialog as having played a video and shows the video.
    void OnClick();
    /// Pays the doubling.
    void OnRewarded() override;

  protected:
    void Awake() override;
};

}  // namespace game
