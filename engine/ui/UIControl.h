#pragma once
// UIControl: a UI element that reacts to the pointer (button, slider, stick, scroll list). The event
// system delivers presses to the nearest control at or above the graphic that was hit, and moves of
// a held pointer to the nearest control that follows drags. Input drivers without an event system
// (the headless runner, tests) call the PointerTarget operations directly.

#include "engine/core/Component.h"
#include "engine/core/PointerTarget.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class UIControl : public Component, public PointerTarget {
  public:
    /// False: the control keeps catching the pointer but ignores it, and draws in its disabled look.
    bool interactable = true;

    /// interactable, active and enabled, and no enclosing CanvasGroup has switched interaction off.
    bool IsInteractable() const;

    /// Controls that follow a moving pointer say so; they then get the drag calls below.
    virtual bool HandlesDrag() const { return false; }
    /// The held pointer started moving (for a control other than the pressed one: once it moved
    /// farther than the drag threshold).
    virtual void OnBeginDrag(const Vector2& /*screen*/) {}
    virtual void OnDrag(const Vector2& /*screen*/) {}
    virtual void OnEndDrag(const Vector2& /*screen*/) {}

    /// Called by the event system before the control's subtree is laid out each time the UI is drawn
    /// or hit-tested (lists place their items here, sliders their fill).
    virtual void PrepareLayout() {}
    /// The tint this control gives the graphic on its own object; white by default.
    virtual Color Tint() const { return Color::white; }

  protected:
    UIControl() = default;
    /// This control's screen rectangle and pixels per canvas unit now; false when off screen.
    bool ScreenRect(Rect& rect, float& scale) const;
};

}  // namespace engine
