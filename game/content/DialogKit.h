#pragma once
// DialogKit: builders for the menu screens and dialogs: a dialog canvas with a dimmed backdrop and a
// centred window, and buttons and labels whose captions follow the language setting (LocLabel).
// Sizes and positions are canvas units of the 1920 x 1080 reference screen.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

/// A text in the three languages (an empty one shows the English text).
struct Words {
    std::string en;
    std::string jp;
    std::string es;
};

struct DialogKit {
    static constexpr engine::Vector2 kCentre{0.5f, 0.5f};
    static constexpr engine::Vector2 kTop{0.5f, 1.0f};
    static constexpr engine::Vector2 kBottom{0.5f, 0.0f};
    static constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
    static constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
    static const engine::Color kWindow;
    static const engine::Color kButton;
    static const engine::Color kAccent;

    /// A canvas at `sortOrder` with a dimmed full-screen backdrop and a window of `size` in the
    /// centre; the canvas object starts inactive (dialogs switch it on). Returns the window.
    static engine::RectTransform& Dialog(const std::string& name, int sortOrder, engine::Vector2 size);
    /// A label whose text follows the language.
    static engine::Text& Label(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, const Words& words,
                               float fontSize,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    /// A button with a caption that follows the language, calling `onClick`. An empty caption is left
    /// to the caller to fill.
    static engine::Button& Button(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size, const Words& caption,
                                  std::function<void()> onClick, engine::Color color = kButton,
                                  float fontSize = 40.0f);
    /// The same on an element already placed (the HUD's anchored controls).
    static engine::Button& ButtonOn(engine::RectTransform& element, const Words& caption,
                                    std::function<void()> onClick, engine::Color color = kButton,
                                    float fontSize = 40.0f);
};

}  // namespace game
