#pragma once
// RewardVidCommon: the base of every offer of a rewarded video (the recovery dialog, the double
// reward). ShowRewardedVid shows the primary SDK's video when one is loaded (outside development
// tools), else the second SDK's "rewardedVideo" placement when it is ready, else nothing. A finished
// video calls OnRewarded, a skipped one (the second SDK only reports skips) OnSkipped; a failed one
// nothing. A caller makes itself AdServiceVid's receiver before showing, so that a primary-SDK
// reward reaches it.

#include "engine/core/Behaviour.h"

namespace game {

class RewardVidCommon : public engine::Behaviour {
  public:
    /// The video was watched to the end. The base does nothing.
    virtual void OnRewarded() {}
    /// The video was skipped. The base does nothing.
    virtual void OnSkipped() {}

    /// Shows a rewarded video (see the class comment).
    void ShowRewardedVid();
};

}  // namespace game
