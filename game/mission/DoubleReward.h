#pragma once
// DoubleReward: the clear dialog's offer to double the reward after a rewarded video. The button is
// shown only while a rewarded video is ready; a video watched to the end pays the reward once more.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ClearDialog;

class DoubleReward : public engine::Behaviour {
  public:
    engine::Ref<ClearDialog> clearDialog;
    /// Whether either ads service has a rewarded video ready; none is ready when unset.
    std::function<bool()> isVideoReady;
    /// Shows the video; the ads service calls OnRewarded when it was watched to the end.
    std::function<void(DoubleReward&)> showVideo;

    /// Hidden, then shown only when a video is ready.
    void ShowBtn();
    /// Hides the button, marks the dialog as having played a video and shows the video.
    void OnClick();
    /// Pays the doubling.
    void OnRewarded();

  protected:
    void Awake() override;
};

}  // namespace game
