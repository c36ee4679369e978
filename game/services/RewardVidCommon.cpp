/*
 * Chooses between two ad providers and reports the second one's result back to the offer. The
 * primary path returns right after Play without a callback, because its reward arrives through
 * AdServiceVid's rewardVidCommon, which the caller must have set beforehand.
 */
#include "game/services/RewardVidCommon.h"

#include "engine/core/Ref.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Device.h"
#include "game/foundation/TransData.h"
#include "game/services/AdServiceVid.h"

namespace game {

void RewardVidCommon::ShowRewardedVid() {
    if (!engine::Device::isEditor() && AdServiceVid::script && AdServiceVid::script->IsLoaded()) {
        AdServiceVid::script->Play();
        return;
    }
    engine::SecondaryAdProvider* second = engine::Ads::Current().secondary();
    if (!second || !second->IsReady(TransData::RewardPlacementID)) {
        return;
    }
    // The result can arrive after this object is gone, so the callback holds a Ref it can test
    // instead of a bare `this`.
    engine::Ref<RewardVidCommon> self = *this;
    second->Show(TransData::RewardPlacementID, [self](engine::SecondaryAdProvider::ShowResult result) {
        if (!self) {
            return;
        }
        if (result == engine::SecondaryAdProvider::ShowResult::Finished) {
            self->OnRewarded();
        } else if (result == engine::SecondaryAdProvider::ShowResult::Skipped) {
            self->OnSkipped();
        }
    });
}

}  // namespace game
