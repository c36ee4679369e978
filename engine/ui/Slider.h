#pragma once
// Slider: a value between minValue and maxValue set by the game or by dragging along the slider.
// A press jumps the value to the pointer; a drag follows it. onValueChanged runs on every change made
// by SetValue or by the pointer (not by SetValueWithoutNotify). The optional fill and handle are
// placed from the value each time the UI is laid out.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UIControl.h"

namespace engine {

class RectTransform;

class Slider : public UIControl {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Values are rounded to whole numbers.
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    /// Stretched from the start edge to the value (its anchors are set); optional.
    Ref<RectTransform> fillRect;
    /// Anchored at the value along the slider; optional.
    Ref<RectTransform> handleRect;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    /// Clamps (and rounds) `v`; runs onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// 0..1 position of the value between min and max.
    float normalizedValue() const;
    void SetNormalizedValue(float t) {
        SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(t)));
    }

    void OnPointerDown(const Vector2& screen) override;
    bool HandlesDrag() const override { return true; }
    void OnDrag(const Vector2& screen) override;
    void PrepareLayout() override;
    void Inspect(Inspector& out) const override;

  private:
    float Constrain(float v) const;
    void FollowPointer(const Vector2& screen);

    float value_ = 0.0f;
};

}  // namespace engine
