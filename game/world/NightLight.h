#pragma once
// NightLight: a group of lamps or lit windows that burn together at night (their emissive models and
// point lights), switched by the IlluminationManager.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class NightLight : public engine::Behaviour {
  public:
    /// The objects shown together (set by the scene).
    std::vector<engine::Ref<engine::GameObject>> lights;

    /// Shows every object of `lights`.
    void On() const { Show(true); }
    /// Hides every object of `lights`.
    void Off() const { Show(false); }
    /// Whether the group burns (its first object is shown).
    bool IsOn() const;

  private:
    void Show(bool on) const;
};

}  // namespace game
