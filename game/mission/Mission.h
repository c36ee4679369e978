#pragma once
// Mission: the common base of the two mission components, ActManager and ActGenerator, which sit on
// the same object (the mission controller) and reach each other through this base.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ActManager;
class ActGenerator;

class Mission : public engine::Behaviour {
  public:
    /// Both found on this object at set-up; each must be there.
    engine::Ref<ActManager> actManager;
    engine::Ref<ActGenerator> actGenerator;

  protected:
    /// Looks up the two components on this object. Extensions call this first.
    void Awake() override;
};

}  // namespace game
