#pragma once
// Joystick: an on-screen stick. A press inside its rectangle starts it, moving that pointer drives it
// (also outside the rectangle: the stick stays with the pointer that holds it), and letting go
// releases it to 0. Axes are -1..1: the pointer's offset from the rectangle's centre divided by half
// the rectangle's size times handleRange, clamped to the unit circle.
//
// Axis snapping (per axis) makes that axis read -1, 0 or 1: 0 while the stick points within 22.5
// degrees of the other axis, otherwise the sign; with both snapped the stick reads eight directions.
//
// Hiding the stick (disabling it or deactivating its object) releases it as a pointer-up would, so
// a stick never comes back with a stale deflection. Scripts drive it with SetStickAxes.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UIControl.h"

namespace engine {

class RectTransform;

class Joystick : public UIControl {
  public:
    enum class AxisOptions { Both, Horizontal, Vertical };

    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    /// Fraction of half the stick's size that is full deflection.
    float handleRange = 1.0f;
    /// Deflections shorter than this (0..1) read 0.
    float deadZone = 0.0f;
    /// Moved to show the deflection (anchoredPosition, canvas units); optional.
    Ref<RectTransform> handle;
    /// Runs each time the stick is released (pointer up, hidden, or Release()).
    std::vector<std::function<void()>> onRelease;

    /// -1..1, snapping applied.
    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    /// The deflection before snapping.
    Vector2 rawInput() const { return input_; }
    /// Held by a pointer now.
    bool isHeld() const { return held_; }

    /// Back to 0 and no longer held.
    void Release();

    void OnPointerDown(const Vector2& screen) override;
    void OnPointerUp(const Vector2& screen) override;
    bool SetStickAxes(const Vector2& axes) override;
    bool HandlesDrag() const override { return true; }
    void OnDrag(const Vector2& screen) override;
    void Inspect(Inspector& out) const override;

  protected:
    void OnDisable() override { Release(); }

  private:
    void SetInput(Vector2 input);
    void FollowPointer(const Vector2& screen);
    float Snap(float value, float other, bool snap) const;

    Vector2 input_;
    bool held_ = false;
};

}  // namespace engine
