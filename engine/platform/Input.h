#pragma once
// Game-facing input queries for the current frame, answered by InputState::Current() (see
// InputState for the latch rules and key names). With no current state every key reads up and the
// pointer sits at the origin, so logic can run without a feeder.

#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class Input {
  public:
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Screen pixels.
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool anyKey();
    static bool anyKeyDown();
};

}  // namespace engine
