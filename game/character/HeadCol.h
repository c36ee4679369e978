#pragma once
// HeadCol: on a body's head collider (tag "Head"); routes head hits, at double damage, to the
// figure's status.
//
// At set-up it finds the status on the figure's root (the parent of selfRoot). A body shown without
// a status (a display figure) switches its head collider off, so no damager ever meets a HeadCol
// without a status.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class CharaStatus;

class HeadCol : public engine::Component {
  public:
    /// The body's root (set by the template).
    engine::Ref<engine::Transform> selfRoot;
    /// The figure's status, which head hits reach.
    engine::Ref<CharaStatus> charaStatus;

  protected:
    void Awake() override;
};

}  // namespace game
