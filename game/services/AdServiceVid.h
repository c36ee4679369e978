#pragma once
// AdServiceVid: the primary SDK's rewarded video, one instance for the whole run of the program
// (a later copy, made by the next scene, removes itself). It keeps one ad loaded: a reward earned
// calls OnRewarded of `rewardVidCommon`, and a closed ad, rewarded or not, is replaced by a new one.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class RewardVidCommon;

class AdServiceVid : public engine::Behaviour {
  public:
    /// The surviving instance (class-wide; none in a new runtime).
    static engine::Ref<AdServiceVid> script;

    /// Whom the next reward goes to; set by the caller just before a video is shown.
    engine::Ref<RewardVidCommon> rewardVidCommon;

    /// A primary-SDK rewarded ad is loaded.
    bool IsLoaded() const;
    /// Shows the current ad.
    void Play();

  protected:
    void Awake() override;
};

}  // namespace game
