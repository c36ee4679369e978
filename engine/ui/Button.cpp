/*
 * Turns pointer events into listener calls, with pressed_ linking each accepted press to its
 * release.
 */
#include "engine/ui/Button.h"

#include "engine/core/Inspector.h"

namespace engine {

namespace {
// Listeners may add or remove listeners; they run from a copy.
void Run(const std::vector<Button::Listener>& listeners) {
    // A listener added during the run is first called next time; one removed still runs this time.
    for (const auto& fn : std::vector<Button::Listener>(listeners)) {
        if (fn) {
            fn();
        }
    }
}
}  // namespace

void Button::Click() {
    if (IsInteractable()) {
        Run(onClick);
    }
}

void Button::OnPointerDown(const Vector2& /*screen*/) {
    if (!IsInteractable()) {
        return;
    }
    pressed_ = true;
    Run(onDown);
}

void Button::OnPointerUp(const Vector2& /*screen*/) {
    // Tests the press, not IsInteractable(), so a button disabled while held still runs onUp and
    // the hold ends.
    if (!pressed_) {
        return;
    }
    // Cleared first, so listeners already see isPressed() as false.
    pressed_ = false;
    Run(onUp);
}

void Button::OnPointerClick() {
    Click();
}

Color Button::Tint() const {
    if (!IsInteractable()) {
        return disabledColor;
    }
    return pressed_ ? pressedColor : normalColor;
}

void Button::Inspect(Inspector& out) const {
    out.Field("interactable", interactable);
    out.Field("pressed", pressed_);
}

}  // namespace engine
