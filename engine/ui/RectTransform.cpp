/*
 * Turns anchors, pivot and offsets into screen rectangles by recursion up the Transform tree.
 * Resolve climbs to the nearest root canvas or to the topmost object, then each RectTransform on
 * the way back down replaces the running rectangle through ComputeRect. Nothing is cached here, so
 * a result reflects the fields as they stand at the call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

void RectTransform::StretchToParent() {
    anchorMin = Vector2::zero;
    anchorMax = Vector2::one;
    anchoredPosition = Vector2::zero;
    sizeDelta = Vector2::zero;
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

Rect RectTransform::ComputeRect(const Rect& parentRect, float scale) const {
    const Vector2 boxMin = parentRect.min() + Vector2::Scale(anchorMin, parentRect.size());
    const Vector2 boxMax = parentRect.min() + Vector2::Scale(anchorMax, parentRect.size());
    const Vector2 box = boxMax - boxMin;
    const Vector2 size = box + sizeDelta * scale;
    // Parent (0, 0, 200, 100), scale 2, both anchors 0.5, pivot (0, 0), offset (5, 0) and
    // sizeDelta (10, 10): the box is the point (100, 50), the pivot lands on (110, 50) and the
    // result is (110, 50, 20, 20).
    const Vector2 pivotPoint = boxMin + Vector2::Scale(pivot, box) + anchoredPosition * scale;
    return {pivotPoint - Vector2::Scale(pivot, size), size};
}

Rect RectTransform::GetScreenRect() const {
    Rect rect;
    float scale = 0.0f;
    return Resolve(gameObject(), rect, scale) ? rect : Rect{};
}

bool RectTransform::Resolve(const GameObject& object, Rect& rect, float& scale) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    // A nested canvas that is not a root falls through and is treated like an ordinary object.
    if (canvas && canvas->isRootCanvas()) {
        return canvas->Resolve(rect, scale);
    }
    const Transform* parent = object.transform().parent();
    if (parent) {
        if (!Resolve(parent->gameObject(), rect, scale)) {
            return false;
        }
    } else {
        // An element outside any canvas lays out in plain screen pixels.
        rect = {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        scale = 1.0f;
    }
    if (const RectTransform* own = object.GetComponent<RectTransform>()) {
        rect = own->ComputeRect(rect, scale);
    }
    return true;
}

void RectTransform::Inspect(Inspector& out) const {
    const Rect r = GetScreenRect();
    out.Field("screenRect", nlohmann::json::array({r.x, r.y, r.width, r.height}));
}

}  // namespace engine
