#pragma once
// HeadCol: on a body's head collider (tag "Head"); routes head hits, at double damage, to the
// figure's status.
//
// At set-up it finds the status on the figure's root (the parent of selfRoot). A body shown without
// a status (a display figure) switches its head collider off, so no damager ever meets a HeadCol
// without a status.
//
// Head volumes live on HEAD_LAYER, which meets only the layers in lm_HitBy: what can hit a head.
// Otherwise a crowd's heads would be tested each step against each other, the bodies around them,
// the streets and the waypoints, and a head entering a waypoint would hand the figure that waypoint a
// second time after its body did.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class CharaStatus;

class HeadCol : public engine::Component {
  public:
    /// Layer of every head volume, and its name.
    static constexpr int HEAD_LAYER = 19;
    static constexpr const char* HEAD_LAYER_NAME = "Head";

    /// The body's root (set by the template).
    engine::Ref<engine::Transform> selfRoot;
    /// The figure's status, which head hits reach.
    engine::Ref<CharaStatus> charaStatus;
    /// The layers of what can hit a head (set by the template). At set-up HEAD_LAYER stops meeting
    /// every other layer in the current physics world; the layer is shared, so every head of a world
    /// carries the same mask.
    std::uint32_t lm_HitBy = engine::Layers::kAllMask;

  protected:
    /// Moves the object to HEAD_LAYER, sets the layer up and finds the status.
    void Awake() override;
};

}  // namespace game
