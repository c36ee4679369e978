#pragma once
// UnmaskOverlay: a darkening layer over its rectangle with cut-out holes. Outside the holes it
// catches the pointer like any image (so nothing below can be touched); inside a hole the pointer
// passes through to what lies below, and nothing is drawn there. A hole counts while its object is
// active, so showing and hiding hole objects opens and closes them. Hole objects should carry no
// pointer-catching graphics of their own.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {

class RectTransform;

class UnmaskOverlay : public Image {
  public:
    UnmaskOverlay() { color = Color(0.0f, 0.0f, 0.0f, 0.6f); }

    std::vector<Ref<RectTransform>> holes;
    void AddHole(RectTransform& hole) { holes.emplace_back(hole); }

    /// Screen rectangles of the open holes now.
    std::vector<Rect> OpenHoles() const;

    bool Raycast(Vector2 screen, const Rect& rect) const override;
    /// Draws the darkened part as plain rectangles around the holes.
    void AppendDraw(UIDrawList& out, const UIDrawContext& context) const override;
    void Inspect(Inspector& out) const override;
};

}  // namespace engine
