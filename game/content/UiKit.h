#pragma once
// UiKit: small builders the scene builders use to lay out menus and the HUD. Every element gets a
// RectTransform; sizes and positions are canvas units of a 1920 x 1080 reference screen, which the
// canvas fits inside the safe area at any aspect (16:9, 4:3, 21:9, portrait). Elements are held by an
// anchor of their parent (a corner, an edge's middle or the centre), so at wider or taller screens
// they stay with their corner and the extra room opens between the groups. Call them inside a scene or
// template build, so components wake after their fields are set.

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

struct UiKit {
    /// The banner ad's strip along the bottom of the screen, in canvas units: dialogs shown with the
    /// banner keep their buttons above it.
    static constexpr float kBannerHeight = 90.0f;

    /// Where an element is held in its parent.
    enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

    /// A fixed label's text in English, Japanese and Spanish, with optional font sizes for the two
    /// translations (0 keeps the English size). A plain string is a text that changes at run time (a
    /// figure, a message filled in later) and is not localised here.
    struct Words {
        std::string en, jp, es;
        int jpFontSize = 0, esFontSize = 0;
        Words(const char* text) : en(text) {}             // NOLINT: implicit, for run-time texts
        Words(std::string text) : en(std::move(text)) {}  // NOLINT: implicit, for run-time texts
        Words(std::string en_, std::string jp_, std::string es_, int jpSize = 0, int esSize = 0)
            : en(std::move(en_)),
              jp(std::move(jp_)),
              es(std::move(es_)),
              jpFontSize(jpSize),
              esFontSize(esSize) {}
        bool localised() const { return !jp.empty() || !es.empty(); }
    };

    /// The anchor as fractions of the parent (0, 0 bottom-left; 1, 1 top-right).
    static engine::Vector2 AnchorPoint(Anchor anchor);
    /// A screen-space root canvas whose 1920 x 1080 reference fits inside the screen's safe area.
    static engine::Canvas& MakeCanvas(const std::string& name, int sortOrder);
    /// An element stretched over its parent.
    static engine::RectTransform& Stretch(const std::string& name, engine::Transform& parent);
    /// A fixed-size element held at `anchor` of its parent with its own matching point (its top-left
    /// corner at TopLeft, ...), `inset` canvas units in from there: positive x moves away from a left or
    /// right edge toward the middle, positive y away from a top or bottom edge; for the middle column
    /// or row positive x is right and positive y is up. The HUD places every control with it.
    static engine::RectTransform& Anchored(const std::string& name, engine::Transform& parent, Anchor anchor,
                                           engine::Vector2 inset, engine::Vector2 size);
    /// A fixed-size element with anchor and pivot at `anchor`, `position` away from it.
    static engine::RectTransform& Place(const std::string& name, engine::Transform& parent,
                                        engine::Vector2 anchor, engine::Vector2 position,
                                        engine::Vector2 size);
    /// A plain coloured rectangle on `element`.
    static engine::Image& Fill(engine::RectTransform& element, engine::Color color,
                               bool catchesPointer = true);
    /// A label on `element`; a fixed text's translations go to a StaticLocalizer on it.
    static engine::Text& Label(engine::RectTransform& element, const Words& text, float fontSize,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    /// A button with a background and a centred caption child.
    static engine::Button& MakeButton(engine::RectTransform& element, engine::Color color,
                                      const Words& caption, float fontSize);
    /// A bar 0..maxValue drawn left to right: background on `element`, fill image returned through `fill`.
    static engine::Slider& MakeBar(engine::RectTransform& element, engine::Color back, engine::Color front,
                                   float maxValue, engine::Image** fill);
    /// An on-screen stick with a round-looking handle child.
    static engine::Joystick& MakeStick(engine::RectTransform& element);
};

}  // namespace game
