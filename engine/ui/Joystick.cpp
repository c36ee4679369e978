/*
 * Turns pointer positions into a deflection held in input_. Presses and drags go through
 * FollowPointer, scripts through SetStickAxes, and both end in SetInput, which applies the axis
 * limits, unit circle and dead zone and moves the handle. Snapping happens only on reading, so the
 * raw deflection is kept.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Inspector.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kSnapSector = 22.5f;  // degrees around the other axis that read 0
}

float Joystick::Snap(float value, float other, bool snap) const {
    if (!snap || value == 0.0f) {
        return value;
    }
    if (axisOptions == AxisOptions::Both) {
        // The angle is measured from the other axis: 0.3 against 0.9 is about 18 degrees and reads
        // 0, while 0.5 against 0.9 is about 29 and reads full.
        const float angleFromOther = Mathf::Atan2(Mathf::Abs(value), Mathf::Abs(other)) * Mathf::Rad2Deg;
        if (angleFromOther < kSnapSector) {
            return 0.0f;
        }
    }
    return value > 0.0f ? 1.0f : -1.0f;
}

float Joystick::Horizontal() const {
    return Snap(input_.x, input_.y, snapX);
}
float Joystick::Vertical() const {
    return Snap(input_.y, input_.x, snapY);
}

void Joystick::SetInput(Vector2 input) {
    // NaN would fail both length comparisons below and stay in input_.
    if (!Mathf::IsFinite(input.x) || !Mathf::IsFinite(input.y)) {
        input = Vector2::zero;
    }
    if (axisOptions == AxisOptions::Horizontal) {
        input.y = 0.0f;
    }
    if (axisOptions == AxisOptions::Vertical) {
        input.x = 0.0f;
    }
    const float length = input.magnitude();
    if (length > 1.0f) {
        input = input / length;
    }
    if (length < deadZone) {
        input = Vector2::zero;
    }
    input_ = input;
    if (RectTransform* h = handle.get()) {
        Rect rect;
        float scale = 0.0f;
        if (ScreenRect(rect, scale) && scale > 0.0f) {
            // Pixels are divided by scale to get canvas units: a 200 pixel stick at scale 2, range
            // 1 and full deflection moves the handle 50 units.
            h->anchoredPosition = Vector2::Scale(input_, rect.size() * 0.5f * handleRange) / scale;
        }
    }
}

void Joystick::FollowPointer(const Vector2& screen) {
    Rect rect;
    float scale = 0.0f;
    if (!ScreenRect(rect, scale)) {
        return;
    }
    const Vector2 radius = rect.size() * 0.5f * handleRange;
    if (radius.x <= 0.0f || radius.y <= 0.0f) {
        return;
    }
    const Vector2 offset = screen - rect.center();
    SetInput({offset.x / radius.x, offset.y / radius.y});
}

void Joystick::OnPointerDown(const Vector2& screen) {
    if (!IsInteractable()) {
        return;
    }
    held_ = true;
    FollowPointer(screen);
}

void Joystick::OnDrag(const Vector2& screen) {
    // After a release or an ignored press, drags do nothing until the next accepted press.
    if (held_) {
        FollowPointer(screen);
    }
}

void Joystick::OnPointerUp(const Vector2& /*screen*/) {
    Release();
}

void Joystick::Release() {
    // Read before clearing, so hiding a stick already at rest does not notify again. A deflection
    // set by script counts as active too.
    const bool wasActive = held_ || input_ != Vector2::zero;
    held_ = false;
    SetInput(Vector2::zero);
    if (!wasActive) {
        return;
    }
    // Iterates over a copy, so a listener may change onRelease while it runs.
    const auto listeners = onRelease;
    for (const auto& fn : listeners) {
        if (fn) {
            fn();
        }
    }
}

bool Joystick::SetStickAxes(const Vector2& axes) {
    SetInput(axes);
    return true;
}

void Joystick::Inspect(Inspector& out) const {
    out.Field("horizontal", Horizontal());
    out.Field("vertical", Vertical());
    out.Field("held", held_);
}

}  // namespace engine
