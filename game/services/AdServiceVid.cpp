/*
 * Keeps one object alive across scene loads to load and play rewarded videos and pass the reward
 * on. Awake requests the first video, Play shows it if it is loaded, and its callbacks deliver the
 * reward and request the next one.
 */
#include "game/services/AdServiceVid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Ads.h"
#include "game/services/RewardVidCommon.h"

namespace game {

engine::Ref<AdServiceVid> AdServiceVid::script;

namespace {
const engine::StaticReset resetAdServiceVid([] { AdServiceVid::script = nullptr; });
}  // namespace

void AdServiceVid::Awake() {
    if (script && script.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    script = *this;
    engine::DontDestroyOnLoad(gameObject());
    if (engine::PrimaryAdProvider* primary = engine::Ads::Current().primary()) {
        primary->LoadRewarded();
    }
}

bool AdServiceVid::IsLoaded() const {
    const engine::PrimaryAdProvider* primary = engine::Ads::Current().primary();
    return primary && primary->IsRewardedLoaded();
}

void AdServiceVid::Play() {
    engine::PrimaryAdProvider* primary = engine::Ads::Current().primary();
    if (!primary || !primary->IsRewardedLoaded()) {
        return;
    }
    // The callback may run after this object is gone, so it holds a Ref it can test instead of a
    // bare this.
    engine::Ref<AdServiceVid> self = *this;
    primary->ShowRewarded(
        [self] {
            // rewardVidCommon is read when the reward arrives, so the receiver set at that moment
            // gets it; with none set, nothing is called.
            if (self && self->rewardVidCommon) {
                self->rewardVidCommon->OnRewarded();
            }
        },
        [] {
            if (engine::PrimaryAdProvider* again = engine::Ads::Current().primary()) {
                again->LoadRewarded();
            }
        });
}

}  // namespace game
