/*
 * Stacks the items from the top and scrolls them by one clamped offset. PrepareLayout measures the
 * content, clamps the offset again and writes the anchors and positions; dragging and the wheel
 * only change the offset, which shows at the next layout.
 */
#include "engine/ui/ScrollList.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject& ScrollList::ContentObject() const {
    const RectTransform* c = content.get();
    return c ? c->gameObject() : gameObject();
}

// Off screen this is 0, so maxScrollOffset then allows the full content height and an offset
// within the content is kept.
float ScrollList::ViewHeight() const {
    Rect rect;
    float scale = 0.0f;
    if (!ScreenRect(rect, scale) || scale <= 0.0f) {
        return 0.0f;
    }
    return rect.height / scale;
}

float ScrollList::maxScrollOffset() const {
    return Mathf::Max(0.0f, contentHeight_ - ViewHeight());
}

void ScrollList::SetScrollOffset(float offset) {
    // NaN and infinity become 0. The limit uses the height from the last PrepareLayout, so before
    // the first one it is based on a content height of 0.
    offset_ = Mathf::Clamp(Mathf::IsFinite(offset) ? offset : 0.0f, 0.0f, maxScrollOffset());
}

void ScrollList::PrepareLayout() {
    struct Placed {
        RectTransform* rect;
        float top;
    };
    std::vector<Placed> placed;
    float y = paddingTop;
    for (Transform* child : ContentObject().transform().children()) {
        GameObject& item = child->gameObject();
        RectTransform* rt = item.GetComponent<RectTransform>();
        if (!rt || !item.activeSelf() || item.destroyQueued()) {
            continue;
        }
        // Spacing goes between items only, never before the first. With paddingTop 10, spacing 5
        // and heights 40 and 60, the tops are 10 and 55 and y ends at 115.
        if (!placed.empty()) {
            y += spacing;
        }
        placed.push_back({rt, y});
        y += rt->sizeDelta.y;
    }
    contentHeight_ = y + paddingBottom;
    // Items may have gone or the view may have grown, so the offset is clamped before it is used
    // below.
    SetScrollOffset(offset_);
    RectTransform* box = content.get();
    const bool ownBox = box && &box->gameObject() != &gameObject();
    if (ownBox) {
        // The content box spans the list's width, hangs from its top and moves up by the offset.
        box->anchorMin = {0.0f, 1.0f};
        box->anchorMax = {1.0f, 1.0f};
        box->pivot = {0.5f, 1.0f};
        box->sizeDelta = {0.0f, contentHeight_};
        box->anchoredPosition = {0.0f, offset_};
    }
    // A separate content box already carries the offset; adding it to the items too would scroll
    // them twice.
    const float shift = ownBox ? 0.0f : offset_;
    for (const Placed& p : placed) {
        p.rect->anchorMin = {0.0f, 1.0f};
        p.rect->anchorMax = {1.0f, 1.0f};
        p.rect->pivot = {0.5f, 1.0f};
        // With y up, a top of 55 is placed at -55, and a shift of 20 raises it to -35.
        p.rect->anchoredPosition = {0.0f, shift - p.top};
        p.rect->sizeDelta.x = 0.0f;
    }
}

void ScrollList::OnBeginDrag(const Vector2& screen) {
    // OnDrag measures from this fixed start rather than from the previous move, so clamping at an
    // end does not build up drift.
    dragStartY_ = screen.y;
    dragStartOffset_ = offset_;
}

void ScrollList::OnDrag(const Vector2& screen) {
    if (!IsInteractable()) {
        return;
    }
    Rect rect;
    float scale = 0.0f;
    if (!ScreenRect(rect, scale) || scale <= 0.0f) {
        return;
    }
    // Pulling up (y grows) brings later items into view.
    SetScrollOffset(dragStartOffset_ + (screen.y - dragStartY_) / scale);
}

void ScrollList::Inspect(Inspector& out) const {
    out.Field("scrollOffset", offset_);
    out.Field("contentHeight", contentHeight_);
}

}  // namespace engine
