#pragma once
// ScrollList: a vertical list of items that scrolls under a drag (or the wheel). The items are the
// active children of `content` (the list's own object when none is set), stacked from the top in
// child order, each as tall as its own sizeDelta.y and as wide as the list. Items outside the list's
// rectangle are clipped: they are neither drawn nor hit there. Items being destroyed this frame no
// longer take space. Layout happens each time the UI is drawn or hit-tested.

#include "engine/core/Ref.h"
#include "engine/ui/UIControl.h"

namespace engine {

class RectTransform;

class ScrollList : public UIControl {
  public:
    Ref<RectTransform> content;
    /// Canvas units between items and around them.
    float spacing = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    /// Canvas units one wheel notch scrolls.
    float wheelStep = 60.0f;

    /// How far the list is scrolled down, canvas units (0 = the top item at the top).
    float scrollOffset() const { return offset_; }
    void SetScrollOffset(float offset);
    /// Height of all items with spacing and padding, canvas units.
    float contentHeight() const { return contentHeight_; }
    /// Largest offset: content height minus the list's height, never below 0.
    float maxScrollOffset() const;

    /// Places the items (the event system calls this before drawing and hit-testing).
    void PrepareLayout() override;
    /// Scrolls by wheel notches (positive: towards the top).
    void Scroll(float notches) { SetScrollOffset(offset_ - notches * wheelStep); }

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const Vector2& screen) override;
    void OnDrag(const Vector2& screen) override;
    void Inspect(Inspector& out) const override;

  private:
    GameObject& ContentObject() const;
    float ViewHeight() const;

    float offset_ = 0.0f;
    float contentHeight_ = 0.0f;
    float dragStartY_ = 0.0f;
    float dragStartOffset_ = 0.0f;
};

}  // namespace engine
