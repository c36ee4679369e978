#pragma once
// SightCol: a sense volume of an NPC, on a child trigger of the NPC's root. Sense volumes live on
// SIGHT_LAYER, which does not meet the waypoint layer, the bullet layer nor itself, so their
// touches never reach the NPC's own waypoint handling and bullets fly through them. Nor does it meet
// any layer outside lm_Sensed: the volumes look only for what lives there, and every other pair
// (a crowd's volumes against each other's bodies and heads, items, cars) would be tested each step for
// nothing, and would hand the volume to receivers that take any trigger as a hit (a punch, a thrown
// item or bomb).

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"

namespace game {

class NPCCtrl;

class SightCol : public engine::Behaviour {
  public:
    /// Layer of every NPC sense volume, and its name.
    static constexpr int SIGHT_LAYER = 11;
    static constexpr const char* SIGHT_LAYER_NAME = "NPCSight";

    /// The NPC this volume serves (set by the template, or found in the parents at set-up).
    engine::Ref<NPCCtrl> npcCtrl;
    /// The layers of what the volume senses (set by the template). At set-up SIGHT_LAYER stops
    /// meeting every other layer in the current physics world; the layer is shared, so every volume
    /// of a world carries the same mask.
    std::uint32_t lm_Sensed = engine::Layers::kAllMask;

    /// Names SIGHT_LAYER and WP::WP_LAYER, keeps the sense volumes apart from waypoints, bullets and
    /// each other, and bullets from waypoints, in the current physics world. Safe to call repeatedly; every
    /// sense volume calls it when it wakes.
    static void SetUpLayers();

  protected:
    /// Moves the object to SIGHT_LAYER, sets the layers up and finds npcCtrl.
    void Awake() override;
};

}  // namespace game
