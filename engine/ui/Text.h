#pragma once
// Text: a label. The text is shown as given ('\n' starts a new line); callers pass it already in the
// player's language. Texts do not catch the pointer unless raycastTarget is switched on, so a label
// over a button never hides the button.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    /// Canvas units (scaled to pixels with the canvas).
    float fontSize = 32.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    void AppendDraw(UIDrawList& out, const UIDrawContext& context) const override;
    void Inspect(Inspector& out) const override;
};

}  // namespace engine
