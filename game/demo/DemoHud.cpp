/*
 * Builds the demo's canvas in code and returns pointers to the controls that callers need to
 * connect. Small helpers create a placed element and then add an image, text or control to it. The
 * scene objects own the controls, so the returned pointers are valid only while the HUD exists.
 */
#include "game/demo/DemoHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;

namespace {

// A UI element under `parent`: the point of it at `anchor` (0..1, also of the parent) sits `position`
// canvas units from the parent's point there.
GameObject& Element(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    // With anchor (1, 1) and position (-60, -170), for example, the element's top right corner
    // sits 60 units left of and 170 below the parent's.
    auto& go = GameObject::Create(name, &parent.transform());
    go.AddComponent<RectTransform>().Place(anchor, position, size);
    return go;
}

Image& AddImage(GameObject& go, Color color, const char* sprite = "") {
    auto& image = go.AddComponent<Image>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

Text& AddText(GameObject& go, std::string text, float size, Color color = Color::white) {
    auto& label = go.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    return label;
}

std::string SoundLabel() {
    // Read once while the HUD is built, so a later language change does not alter the label.
    // Languages without a case get English.
    switch (engine::Device::systemLanguage()) {
        case engine::Device::Language::Japanese:
            return "音を鳴らす";
        case engine::Device::Language::Spanish:
            return "Tocar un sonido";
        default:
            return "Play a sound";
    }
}

engine::Joystick& AddStick(const std::string& name, GameObject& canvas, Vector2 anchor, Vector2 position) {
    auto& base = Element(name, canvas, anchor, position, {260.0f, 260.0f});
    AddImage(base, {1.0f, 1.0f, 1.0f, 0.22f}, "circle");
    auto& stick = base.AddComponent<engine::Joystick>();
    auto& knob = Element(name + "Handle", base, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
    // The knob is drawn over the base, so it must let touches through to the Joystick, which sits
    // on the base.
    AddImage(knob, {1.0f, 1.0f, 1.0f, 0.65f}, "circle").raycastTarget = false;
    stick.handle = knob.GetComponent<RectTransform>();
    stick.handleRange = 0.8f;
    return stick;
}

engine::Slider& AddSlider(GameObject& canvas) {
    auto& caption = Element("SpeedCaption", canvas, {0.0f, 1.0f}, {60.0f, -160.0f}, {400.0f, 40.0f});
    AddText(caption, "Speed / 速さ", 30.0f).alignment = engine::TextAnchor::MiddleLeft;
    auto& bar = Element("SpeedSlider", canvas, {0.0f, 1.0f}, {60.0f, -210.0f}, {400.0f, 36.0f});
    AddImage(bar, {0.1f, 0.1f, 0.12f, 0.6f});
    auto& slider = bar.AddComponent<engine::Slider>();
    auto& fill = Element("SpeedFill", bar, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Replaces the zero size given above, which is only a placeholder.
    fill.GetComponent<RectTransform>()->StretchToParent();  // the slider moves its right edge
    // As with the stick's knob, fill and handle ignore touches so that the bar carrying the Slider
    // receives them.
    AddImage(fill, {0.35f, 0.8f, 0.4f, 0.9f}).raycastTarget = false;
    auto& handle = Element("SpeedHandle", bar, {0.0f, 0.5f}, {0.0f, 0.0f}, {36.0f, 56.0f});
    // Element aligned the handle by its left edge; a centred pivot puts its middle on the slider's
    // value instead.
    handle.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    AddImage(handle, Color::white).raycastTarget = false;
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = handle.GetComponent<RectTransform>();
    // Sets the starting value without informing listeners; code that polls value() sees 0.3 from
    // the start.
    slider.SetValueWithoutNotify(0.3f);
    return slider;
}

}  // namespace

DemoHud DemoHud::Build() {
    auto& canvas = GameObject::Create("HUD");
    canvas.AddComponent<engine::Canvas>();
    DemoHud hud;

    auto& title = Element("TitleEn", canvas, {0.5f, 1.0f}, {0.0f, -30.0f}, {1400.0f, 70.0f});
    AddText(title, "Brakvale runtime demo", 54.0f);
    auto& subtitle = Element("TitleJa", canvas, {0.5f, 1.0f}, {0.0f, -100.0f}, {1400.0f, 56.0f});
    AddText(subtitle, "ブラクベールへようこそ ─ 日本語の表示", 40.0f, {1.0f, 0.93f, 0.6f, 1.0f});

    hud.speedSlider = &AddSlider(canvas);

    auto& button = Element("SoundButton", canvas, {1.0f, 1.0f}, {-60.0f, -170.0f}, {360.0f, 110.0f});
    AddImage(button, {0.18f, 0.45f, 0.85f, 0.92f});
    hud.soundButton = &button.AddComponent<engine::Button>();
    // Centred on the button and slightly smaller, leaving a margin of 10 units at the sides and 5
    // above and below.
    auto& label = Element("SoundButtonLabel", button, {0.5f, 0.5f}, {0.0f, 0.0f}, {340.0f, 100.0f});
    AddText(label, SoundLabel(), 38.0f);

    // The sticks mirror each other, 90 units in from the bottom left and bottom right corners.
    hud.moveStick = &AddStick("MoveStick", canvas, {0.0f, 0.0f}, {90.0f, 90.0f});
    hud.camStick = &AddStick("CamStick", canvas, {1.0f, 0.0f}, {-90.0f, 90.0f});
    return hud;
}

}  // namespace game
