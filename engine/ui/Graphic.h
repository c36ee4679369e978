#pragma once
// Graphic: a UI element that draws something in its rectangle and can catch the pointer. The event
// system hit-tests graphics only: a control (button, stick, ...) is reached through a graphic on its
// own object or on a child (events go to the nearest control at or above the graphic that was hit).

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

/// What the event system knows about a graphic when it draws or hit-tests it.
struct UIDrawContext {
    Rect rect;           // screen pixels
    float scale = 1.0f;  // pixels per canvas unit
    float alpha = 1.0f;  // product of the groups above
    Color tint = Color::white;
    bool clipped = false;
    Rect clip;
};

class Graphic : public Component {
  public:
    Color color = Color::white;
    /// False lets the pointer pass through to whatever lies below.
    bool raycastTarget = true;

    /// Appends this element's drawing.
    virtual void AppendDraw(UIDrawList& out, const UIDrawContext& context) const = 0;
    /// Whether a pointer at `screen` hits this element laid out at `rect` (raycastTarget is checked by
    /// the caller). Default: inside the rectangle.
    virtual bool Raycast(Vector2 screen, const Rect& rect) const { return rect.Contains(screen); }

    void Inspect(Inspector& out) const override;

  protected:
    Graphic() = default;
    /// An item with this graphic's object name, clip and colour (tint and alpha applied).
    UIDrawItem MakeItem(UIDrawItem::Kind kind, const UIDrawContext& context) const;
};

}  // namespace engine
