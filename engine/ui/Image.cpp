/*
 * Emits one draw item per image, adding picture, fill and rotation to the shared part from
 * MakeItem.
 */
#include "engine/ui/Image.h"

#include "engine/core/Inspector.h"
#include "engine/core/Transform.h"

namespace engine {

void Image::AppendDraw(UIDrawList& out, const UIDrawContext& context) const {
    UIDrawItem item = MakeItem(UIDrawItem::Kind::Rect, context);
    item.sprite = sprite;
    item.fillMethod = fillMethod;
    // Clamped in the item only, so a field of 1.3 draws as full but keeps its value.
    item.fillAmount = Mathf::Clamp01(fillAmount);
    item.fillOrigin = fillOrigin;
    item.fillClockwise = fillClockwise;
    // Local angle only: a parent's rotation is not added.
    item.rotation = transform().localEulerAngles().z;
    out.items.push_back(std::move(item));
}

void Image::Inspect(Inspector& out) const {
    Graphic::Inspect(out);
    if (!sprite.empty()) {
        out.Field("sprite", sprite);
    }
    if (fillMethod != FillMethod::None) {
        out.Field("fillAmount", fillAmount);
    }
}

}  // namespace engine
