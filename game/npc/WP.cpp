/*
 * Sets up a waypoint's layer rules when it wakes and tells a walker where to go next, either the
 * first link or a weighted random one.
 */
#include "game/npc/WP.h"

#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/LayerRules.h"
#include "game/npc/SightCol.h"

namespace game {

void WP::Awake() {
    gameObject().SetLayer(WP_LAYER);
    SightCol::SetUpLayers();
    LayerRules::MeetOnly(WP_LAYER, lm_Reached);
}

engine::Transform* WP::GetNextWP_Constant() const {
    return nextWPs.empty() ? nullptr : nextWPs.front().get();
}

engine::Transform* WP::GetNextWP_Random() const {
    if (nextWPs.empty()) {
        return nullptr;
    }
    const int n = static_cast<int>(nextWPs.size());
    // With three links r runs from 0 to 3, and 3 wraps to link 0, so link 0 has two chances in
    // four and links 1 and 2 have one each.
    const int r = engine::Random::Range(0, n + 1);
    return nextWPs[static_cast<std::size_t>(r == n ? 0 : r)].get();
}

AssetContainer* WP::FindAssetContainer() {
    if (!assetContainer) {
        assetContainer = engine::FindObjectOfType<AssetContainer>();
    }
    return assetContainer.get();
}

void WP::Inspect(engine::Inspector& out) const {
    out.Field("links", static_cast<int>(nextWPs.size()));
}

}  // namespace game
