#pragma once
// IlluminationManager: switches every NightLight of the play scene, for the Sky's morning and night.
// It gathers them once at set-up (they are built with the scene).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class NightLight;

class IlluminationManager : public engine::Behaviour {
  public:
    /// Every NightLight of the scene, gathered at set-up.
    std::vector<engine::Ref<NightLight>> nightLights;

    /// Every night light on.
    void On() const;
    /// Every night light off.
    void Off() const;

  protected:
    void Awake() override;
};

}  // namespace game
