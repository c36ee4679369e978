#pragma once
// RefHolder: the player's bundle of scene references, on the player's figure (set by the scene).
// Trigger volumes the player enters (pick-up and boarding spots) reach the action button, the
// boarding switch and the sound catalogue through it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ActionBtn;
class ControlSwitch;
class GeneralSE;

class RefHolder : public engine::Component {
  public:
    engine::Ref<ActionBtn> actionBtn;
    engine::Ref<ControlSwitch> controlSwitch;
    engine::Ref<GeneralSE> generalSE;
};

}  // namespace game
