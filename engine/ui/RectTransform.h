#pragma once
// RectTransform: the rectangle of a UI element, relative to the rectangle of its parent element (the
// nearest ancestor object with a RectTransform or a Canvas). It sits on the object beside its
// Transform; the Transform's own position, rotation and scale are not used for layout.
//
// The anchors (0..1 fractions of the parent rectangle, min = bottom-left) give a reference box in the
// parent; the pivot (0..1 of the element's own size) is the point that `anchoredPosition` places,
// measured from the point of the anchor box at the same fractions; the size is the anchor box's size
// plus `sizeDelta`. Positions and sizes are in canvas units (pixels divided by the canvas scale).
// With anchors together (min == max) sizeDelta is simply the size.

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    /// Stretches over the whole parent (anchors 0..1, no offsets).
    void StretchToParent();
    /// Fixed-size element: anchors and pivot at `anchor`, at `position` from there, of `size`.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    /// Screen pixels (origin bottom-left, y up) of this element now; empty when its canvas is not on
    /// screen.
    Rect GetScreenRect() const;
    /// The rectangle inside `parentRect` (pixels) when one canvas unit is `scale` pixels.
    Rect ComputeRect(const Rect& parentRect, float scale) const;

    /// Screen rectangle and canvas scale of any UI object: a root canvas gives its own rectangle, a
    /// RectTransform its laid-out one, an object with neither its parent's. False when off screen.
    static bool Resolve(const GameObject& object, Rect& rect, float& scale);

    void Inspect(Inspector& out) const override;
};

}  // namespace engine
