/*
 * Draws a layer around its open holes and lets the pointer through them. Drawing and hit-testing
 * both ask OpenHoles for the current rectangles, so the visible gaps and the touchable ones follow
 * the same hole objects.
 */
#include "engine/ui/UnmaskOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Rect> UnmaskOverlay::OpenHoles() const {
    std::vector<Rect> out;
    for (const Ref<RectTransform>& hole : holes) {
        const RectTransform* rt = hole.get();
        // Empty references and holes hidden by an inactive ancestor are skipped, which closes
        // them.
        if (!rt || !rt->gameObject().activeInHierarchy()) {
            continue;
        }
        Rect rect;
        float scale = 0.0f;
        if (RectTransform::Resolve(rt->gameObject(), rect, scale)) {
            out.push_back(rect);
        }
    }
    return out;
}

bool UnmaskOverlay::Raycast(Vector2 screen, const Rect& rect) const {
    if (!rect.Contains(screen)) {
        return false;
    }
    for (const Rect& hole : OpenHoles()) {
        if (hole.Contains(screen)) {
            return false;
        }
    }
    return true;
}

void UnmaskOverlay::AppendDraw(UIDrawList& out, const UIDrawContext& context) const {
    for (const Rect& part : SubtractRects(context.rect, OpenHoles())) {
        // Each piece is a complete item of its own, so a sprite is set on every piece rather than
        // spread across the whole layer.
        UIDrawItem item = MakeItem(UIDrawItem::Kind::Rect, context);
        item.rect = part;
        item.sprite = sprite;
        out.items.push_back(std::move(item));
    }
}

void UnmaskOverlay::Inspect(Inspector& out) const {
    engine::Image::Inspect(out);
    out.Field("openHoles", static_cast<int>(OpenHoles().size()));
}

}  // namespace engine
