/*
 * Fills the part of a draw item that graphics share, leaving subclasses to add their own data.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"

namespace engine {

UIDrawItem Graphic::MakeItem(UIDrawItem::Kind kind, const UIDrawContext& context) const {
    UIDrawItem item;
    item.kind = kind;
    item.rect = context.rect;
    item.color = color * context.tint;
    // Group alpha comes on top of the tinted colour: 0.8 after tinting and 0.5 from groups give
    // 0.4.
    item.color.a *= context.alpha;
    item.clipped = context.clipped;
    item.clip = context.clip;
    item.objectName = gameObject().name;
    return item;
}

void Graphic::Inspect(Inspector& out) const {
    out.Field("color", color.ToHex());
    out.Field("raycastTarget", raycastTarget);
}

}  // namespace engine
