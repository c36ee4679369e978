#pragma once
// WP: a waypoint of a directed network, on a small trigger volume placed in the scene (tagged
// CHARA_TAG for people, CAR_TAG for traffic, on WP_LAYER, which bullets pass). Walkers that enter it
// choose their next destination from its links. WP_LAYER meets only the layers in lm_Reached, so no
// thrown item, bomb or swing ends on a waypoint volume it passes.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace game {

class AssetContainer;

class WP : public engine::Behaviour {
  public:
    /// Tags of the two networks' trigger volumes.
    static constexpr const char* CHARA_TAG = "WP_Stage_Chara";
    static constexpr const char* CAR_TAG = "WP_Stage_Car";
    /// Layer of every waypoint volume, and its name (kept apart from the NPC sense volumes).
    static constexpr int WP_LAYER = 12;
    static constexpr const char* WP_LAYER_NAME = "Waypoint";

    /// Set on the object, or found in the scene when first needed.
    engine::Ref<AssetContainer> assetContainer;
    /// Editor display.
    engine::Color color = engine::Color(1.0f, 1.0f, 0.0f, 1.0f);
    bool gizmoOn = true;
    /// The links, in order; the first is the waypoint's constant successor. Set by the scene.
    std::vector<engine::Ref<engine::Transform>> nextWPs;
    /// The layers of what follows the waypoints (set by the scene). At set-up WP_LAYER stops meeting
    /// every other layer in the current physics world; the layer is shared by both networks, so every
    /// waypoint of a world carries the same mask.
    std::uint32_t lm_Reached = engine::Layers::kAllMask;

    /// The first link; null without links.
    engine::Transform* GetNextWP_Constant() const;
    /// With n links, an integer draw r from 0 to n inclusive chooses link r, where r = 0 and r = n
    /// both mean link 0 (so link 0 is twice as likely as each other). Null without links.
    engine::Transform* GetNextWP_Random() const;

    void Inspect(engine::Inspector& out) const override;

  protected:
    /// Puts the waypoint's object on WP_LAYER (apart from the NPC sense volumes) and sets the layer up.
    void Awake() override;
    /// The asset container of the scene, found once.
    AssetContainer* FindAssetContainer();
};

}  // namespace game
