#pragma once
// UIDrawList: the UI of one frame flattened into drawing commands, in draw order (later items on top),
// for the front end's renderer. Built by EventSystem::BuildDrawList() (or the free BuildDrawList()).
//
// Coordinates are screen pixels with the origin at the bottom-left corner, x right and y up, like
// every rectangle of the UI model. A renderer whose window has y down converts with ToWindow().

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

/// How an image shows its fill amount.
enum class FillMethod {
    None,        // whole image; fillAmount ignored
    Horizontal,  // from the left edge (fillOrigin 0) or the right edge (1)
    Vertical,    // from the bottom edge (fillOrigin 0) or the top edge (1)
    Radial360,   // a pie from fillOrigin 0 bottom, 1 right, 2 top, 3 left; clockwise unless told otherwise
};

/// Where a text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct UIDrawItem {
    enum class Kind { Rect, Text };
    Kind kind = Kind::Rect;
    /// The element's rectangle (for a filled image: the whole image, see FilledRect()).
    Rect rect;
    /// Final colour: the element's colour, button tint and group alpha applied.
    Color color = Color::white;
    /// When set, only the part inside `clip` is visible (scroll lists clip their items).
    bool clipped = false;
    Rect clip;
    /// Name of the object that drew this item (for debugging and tests).
    std::string objectName;

    // --- Kind::Rect ---
    /// Picture name; empty draws a plain coloured rectangle.
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    /// 0..1.
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Degrees the rectangle turns about its centre, counter-clockwise on screen (the z angle of the
    /// element's own rotation). A sprite named "arrow" draws as a triangle pointing up before turning.
    float rotation = 0.0f;

    // --- Kind::Text ---
    /// May contain '\n' line breaks; already in the player's language.
    std::string text;
    /// Pixels (the canvas scale applied).
    float fontSize = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;

    /// For Horizontal and Vertical fills the covered part of `rect`; `rect` itself otherwise.
    Rect FilledRect() const;
};

struct UIDrawList {
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    std::vector<UIDrawItem> items;

    /// `r` with the origin moved to the top-left corner and y pointing down.
    Rect ToWindow(const Rect& r) const { return {r.x, screenHeight - r.yMax(), r.width, r.height}; }
    /// The first item drawn by the named object, or null.
    const UIDrawItem* FindByObject(const std::string& name) const;
};

/// Splits `area` minus the `holes` into non-overlapping rectangles (row bands merged left to right),
/// so a darkening layer with cut-outs draws as plain rectangles.
std::vector<Rect> SubtractRects(const Rect& area, const std::vector<Rect>& holes);

}  // namespace engine
