#pragma once
// Button: calls its listeners when clicked (pointer down and up on it). onDown and onUp serve hold
// buttons (sprint): onDown when the pointer goes down on it, onUp when that pointer comes up anywhere.
// A button that is not interactable ignores the pointer but still hides what lies below it.
// The graphic on the button's object is tinted by the button's state.

#include <functional>
#include <vector>

#include "engine/ui/UIControl.h"

namespace engine {

class Button : public UIControl {
  public:
    using Listener = std::function<void()>;
    std::vector<Listener> onClick;
    std::vector<Listener> onDown;
    std::vector<Listener> onUp;

    Color normalColor = Color::white;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Held down by a pointer now.
    bool isPressed() const { return pressed_; }
    /// Runs the click listeners, as a click does; nothing when not interactable.
    void Click();

    void OnPointerDown(const Vector2& screen) override;
    void OnPointerUp(const Vector2& screen) override;
    void OnPointerClick() override;
    Color Tint() const override;
    void Inspect(Inspector& out) const override;

  protected:
    /// A hidden button forgets its press; onUp is not called (the pointer never came up).
    void OnDisable() override { pressed_ = false; }

  private:
    bool pressed_ = false;
};

}  // namespace engine
