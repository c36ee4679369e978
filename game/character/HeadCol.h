#pragma once
// HeadCol: on a body's head collider (tag "Head"); routes head hits, at double damage, to the
// figure's status.
//
// This is the first part of the class (added with the damage model, which reads charaStatus): the
// two references. Finding the status at set-up and switching the collider off without one join it
// with the figures' life and death.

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
};

}  // namespace game
