/*
 * Works out the filled part of an image and cuts an area into plain rectangles around holes.
 * SubtractRects takes sorted cut lines for each axis from Edges, tests the resulting cells with
 * Covered and joins neighbouring uncovered cells within a row.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>

namespace engine {

Rect UIDrawItem::FilledRect() const {
    const float t = Mathf::Clamp01(fillAmount);
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            const float w = rect.width * t;
            // From the right edge, x 100, width 200 and fill 0.25 give a strip 50 wide starting at
            // 250.
            return {fillOrigin == 1 ? rect.xMax() - w : rect.x, rect.y, w, rect.height};
        }
        case FillMethod::Vertical: {
            const float h = rect.height * t;
            return {rect.x, fillOrigin == 1 ? rect.yMax() - h : rect.y, rect.width, h};
        }
        // None and Radial360 both return the whole rectangle.
        default:
            return rect;
    }
}

const UIDrawItem* UIDrawList::FindByObject(const std::string& name) const {
    for (const UIDrawItem& item : items) {
        if (item.objectName == name) {
            return &item;
        }
    }
    return nullptr;
}

namespace {

std::vector<float> Edges(float lo, float hi, const std::vector<Rect>& holes, bool horizontal) {
    std::vector<float> edges{lo, hi};
    for (const Rect& h : holes) {
        const float a = horizontal ? h.xMin() : h.yMin();
        const float b = horizontal ? h.xMax() : h.yMax();
        // Hole edges on or beyond the area's border add no cut, which keeps the cells inside the
        // area.
        if (a > lo && a < hi) {
            edges.push_back(a);
        }
        if (b > lo && b < hi) {
            edges.push_back(b);
        }
    }
    std::sort(edges.begin(), edges.end());
    // Holes sharing an edge would otherwise produce cells of zero width. An area without width or
    // height is left with one edge, hence no cells.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

bool Covered(const std::vector<Rect>& holes, Vector2 p) {
    return std::any_of(holes.begin(), holes.end(), [&](const Rect& h) { return h.Contains(p); });
}

}  // namespace

// A 10 by 10 area with a hole from 4 to 6 on both axes gives four rectangles: a full-width band
// below, one piece on each side of the hole, and a full-width band above. Equal pieces in
// neighbouring rows are not joined vertically.
std::vector<Rect> SubtractRects(const Rect& area, const std::vector<Rect>& holes) {
    const std::vector<float> xs = Edges(area.xMin(), area.xMax(), holes, true);
    const std::vector<float> ys = Edges(area.yMin(), area.yMax(), holes, false);
    std::vector<Rect> out;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        const float y0 = ys[j];
        const float y1 = ys[j + 1];
        std::size_t i = 0;
        while (i + 1 < xs.size()) {
            // Cells are tested at their centres: a cell lies wholly inside or outside each hole.
            if (Covered(holes, {(xs[i] + xs[i + 1]) * 0.5f, (y0 + y1) * 0.5f})) {
                ++i;
                continue;
            }
            std::size_t k = i + 1;
            // Extends the run up to the next covered cell; the outer loop then resumes there and
            // skips it.
            while (k + 1 < xs.size() && !Covered(holes, {(xs[k] + xs[k + 1]) * 0.5f, (y0 + y1) * 0.5f})) {
                ++k;
            }
            out.push_back(Rect::MinMaxRect(xs[i], y0, xs[k], y1));
            i = k;
        }
    }
    return out;
}

}  // namespace engine
