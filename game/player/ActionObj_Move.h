#pragma once
// ActionObj_Move: a spot that moves the player up or down a level (type Up or Down): the foot of a
// roof's stair and the roof itself. Pressing the button puts the player at `to`.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/ActionObj.h"

namespace game {

class ActionObj_Move : public ActionObj {
  public:
    ActionObj_Move() { type = Type::Up; }

    /// Where the player is moved (set by the scene).
    engine::Ref<engine::Transform> to;

    engine::Transform* GetTo() const override { return to.get(); }
    /// ActionBtn::Move to `to`; a spot without a target is a scene fault (logged, the button closes).
    void Act(ActionBtn& btn) override;
};

}  // namespace game
