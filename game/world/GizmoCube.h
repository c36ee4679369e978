#pragma once
// GizmoCube: an editor-only marker. When gizmoOn, the scene editor draws a SIZE box in `color`
// centred OFFSET_Y above the object; nothing happens at run time.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

class GizmoCube : public engine::Component {
  public:
    /// The drawn box, metres, and the height of its centre above the object.
    static constexpr engine::Vector3 SIZE{1.0f, 0.6f, 1.0f};
    static constexpr float OFFSET_Y = 0.3f;

    engine::Color color{0.2f, 0.8f, 0.2f, 1.0f};
    bool gizmoOn = true;
};

}  // namespace game
