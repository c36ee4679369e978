#pragma once
// NamedGenerator: on a still point that may create one of the city's named figures. The point's
// set-up calls Generate when the named figure is to appear there.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

struct NamedParam;

class NamedGenerator : public engine::Component {
  public:
    /// The figure's parameters (set by the scene).
    std::shared_ptr<const NamedParam> namedParam;

    /// Hands the looks to the next figure, creates it at the point (Still, the point's rotation),
    /// fires its motion and activates it as a named figure. Null without parameters, a still point
    /// beside it or a civilian template.
    engine::GameObject* Generate();
};

}  // namespace game
