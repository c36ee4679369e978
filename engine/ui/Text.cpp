/*
 * Adds a label to the frame's draw list as one text item, with the font size converted from canvas
 * units to pixels.
 */
#include "engine/ui/Text.h"

#include "engine/core/Inspector.h"

namespace engine {

void Text::AppendDraw(UIDrawList& out, const UIDrawContext& context) const {
    // An empty label adds no item at all.
    if (text.empty()) {
        return;
    }
    UIDrawItem item = MakeItem(UIDrawItem::Kind::Text, context);
    item.text = text;
    item.fontSize = fontSize * context.scale;
    item.alignment = alignment;
    out.items.push_back(std::move(item));
}

void Text::Inspect(Inspector& out) const {
    Graphic::Inspect(out);
    out.Field("text", text);
}

}  // namespace engine
