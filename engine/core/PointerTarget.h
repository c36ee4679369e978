#pragma once
// PointerTarget: what a UI element that reacts to the pointer offers to input drivers (the front end's
// event system, the headless script runner, tests). A component implements the calls it supports.

#include "engine/math/Vector2.h"

namespace engine {

class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    /// The pointer went down on this element (screen pixels).
    virtual void OnPointerDown(const Vector2& /*screen*/) {}
    /// The pointer that went down here came up (anywhere).
    virtual void OnPointerUp(const Vector2& /*screen*/) {}
    /// A down and up on this element: a button's click.
    virtual void OnPointerClick() {}
    /// Drives a stick directly with axes in -1..1; false when this element is no stick.
    virtual bool SetStickAxes(const Vector2& /*axes*/) { return false; }
};

}  // namespace engine
