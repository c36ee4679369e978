/*
 * Keeps a constrained value and converts it to and from a position along the slider. Pointer input
 * passes through FollowPointer and SetNormalizedValue into SetValue, so it notifies listeners just
 * as game code does. PrepareLayout goes the other way, from the value to the anchors of the fill
 * and handle.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Inspector.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float v) const {
    // Sorting the bounds lets minValue exceed maxValue. A value that is not finite becomes the
    // lower bound.
    const float lo = Mathf::Min(minValue, maxValue);
    const float hi = Mathf::Max(minValue, maxValue);
    v = Mathf::Clamp(Mathf::IsFinite(v) ? v : lo, lo, hi);
    return wholeNumbers ? Mathf::Round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
}

void Slider::SetValue(float v) {
    const float next = Constrain(v);
    // The comparison follows rounding, so with wholeNumbers a move from 3 to 3.2 notifies nobody.
    if (next == value_) {
        return;
    }
    value_ = next;
    // Iterates over a copy so a listener may change onValueChanged during the loop. value_ is read
    // afresh for each call, so after a nested SetValue the remaining listeners get the newer
    // value.
    const auto listeners = onValueChanged;
    for (const auto& fn : listeners) {
        if (fn) {
            fn(value_);
        }
    }
}

float Slider::normalizedValue() const {
    // Bounds that coincide leave no range to divide by, so the position counts as the start.
    if (Mathf::Approximately(minValue, maxValue)) {
        return 0.0f;
    }
    return Mathf::Clamp01(Mathf::InverseLerp(minValue, maxValue, value_));
}

void Slider::FollowPointer(const Vector2& screen) {
    if (!IsInteractable()) {
        return;
    }
    Rect rect;
    float scale = 0.0f;
    if (!ScreenRect(rect, scale)) {
        return;
    }
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float length = horizontal ? rect.width : rect.height;
    if (length <= 0.0f) {
        return;
    }
    // For RightToLeft with x 100 and width 200, a pointer at 150 gives 0.25, flipped to 0.75.
    // Positions past the ends are clamped in SetNormalizedValue.
    float t = horizontal ? (screen.x - rect.x) / length : (screen.y - rect.y) / length;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) {
        t = 1.0f - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const Vector2& screen) {
    FollowPointer(screen);
}
void Slider::OnDrag(const Vector2& screen) {
    FollowPointer(screen);
}

void Slider::PrepareLayout() {
    const float t = normalizedValue();
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (RectTransform* fill = fillRect.get()) {
        // Only the anchors along the slider's axis change. At t 0.25 the fill spans 0 to 0.25, or
        // 0.75 to 1 when reversed.
        fill->anchorMin[axis] = reversed ? 1.0f - t : 0.0f;
        fill->anchorMax[axis] = reversed ? 1.0f : t;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1.0f - t : t;
    }
}

void Slider::Inspect(Inspector& out) const {
    out.Field("value", value_);
    out.Field("interactable", interactable);
}

}  // namespace engine
