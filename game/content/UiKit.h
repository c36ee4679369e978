#pragma once
// UiKit: small builders the scene builders use to lay out menus and the HUD. Every element gets a
// RectTransform; sizes and positions are canvas units of a 1920 x 1080 reference screen. Call them
// inside a scene or template build, so components wake after their fields are set.

#include <string>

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
    /// A screen-space root canvas scaled with the screen (matching height).
    static engine::Canvas& MakeCanvas(const std::string& name, int sortOrder);
    /// An element stretched over its parent.
    static engine::RectTransform& Stretch(const std::string& name, engine::Transform& parent);
    /// A fixed-size element with anchor and pivot at `anchor`, `position` away from it.
    static engine::RectTransform& Place(const std::string& name, engine::Transform& parent,
                                        engine::Vector2 anchor, engine::Vector2 position,
                                        engine::Vector2 size);
    /// A plain coloured rectangle on `element`.
    static engine::Image& Fill(engine::RectTransform& element, engine::Color color,
                               bool catchesPointer = true);
    /// A label on `element`.
    static engine::Text& Label(engine::RectTransform& element, const std::string& text, float fontSize,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    /// A button with a background and a centred caption child.
    static engine::Button& MakeButton(engine::RectTransform& element, engine::Color color,
                                      const std::string& caption, float fontSize);
    /// A bar 0..maxValue drawn left to right: background on `element`, fill image returned through `fill`.
    static engine::Slider& MakeBar(engine::RectTransform& element, engine::Color back, engine::Color front,
                                   float maxValue, engine::Image** fill);
    /// An on-screen stick with a round-looking handle child.
    static engine::Joystick& MakeStick(engine::RectTransform& element);
};

}  // namespace game
