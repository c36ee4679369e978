/*
 * Creates UI objects and adds their components in layers. Anchored turns a named anchor and an
 * inset into a call to Place, and the button, bar and stick makers combine Fill, Label, Stretch
 * and Place on an element the caller has already positioned. Child objects take the element's name
 * plus "Label", "Fill" or "Handle", and callers may look them up by it.
 */
#include "game/content/UiKit.h"

#include "game/foundation/StaticLocalizer.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

engine::Canvas& UiKit::MakeCanvas(const std::string& name, int sortOrder) {
    GameObject& root = GameObject::Create(name);
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.referenceResolution = {1920.0f, 1080.0f};
    canvas.screenMatchMode = engine::Canvas::ScreenMatchMode::Shrink;
    return canvas;
}

// Depends on the enum listing three rows of three, top to bottom and left to right. BottomRight is
// 8: 8 % 3 = 2 gives x = 1, and the integer division 8 / 3 = 2 gives y = 0. Reordering Anchor
// would move elements.
Vector2 UiKit::AnchorPoint(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    const float x = static_cast<float>(index % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

RectTransform& UiKit::Anchored(const std::string& name, engine::Transform& parent, Anchor anchor,
                               Vector2 inset, Vector2 size) {
    const Vector2 point = AnchorPoint(anchor);
    // Toward the middle: from the right or top edge that is the negative direction.
    const Vector2 inward{point.x == 1.0f ? -1.0f : 1.0f, point.y == 1.0f ? -1.0f : 1.0f};
    // At TopRight an inset of {40, 110} becomes the position {-40, -110}. The exact comparisons
    // with 1 hold because AnchorPoint yields just 0, 0.5 and 1.
    return Place(name, parent, point, Vector2::Scale(inset, inward), size);
}

RectTransform& UiKit::Stretch(const std::string& name, engine::Transform& parent) {
    auto& rt = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rt.StretchToParent();
    return rt;
}

RectTransform& UiKit::Place(const std::string& name, engine::Transform& parent, Vector2 anchor,
                            Vector2 position, Vector2 size) {
    auto& rt = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rt.Place(anchor, position, size);
    return rt;
}

engine::Image& UiKit::Fill(RectTransform& element, Color color, bool catchesPointer) {
    auto& image = element.gameObject().AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = catchesPointer;
    return image;
}

engine::Text& UiKit::Label(RectTransform& element, const Words& text, float fontSize,
                           engine::TextAnchor alignment) {
    auto& label = element.gameObject().AddComponent<engine::Text>();
    label.text = text.en;
    label.fontSize = fontSize;
    label.alignment = alignment;
    // One translation is enough to add the localizer; the other is then passed on empty.
    if (text.localised()) {
        auto& localizer = element.gameObject().AddComponent<StaticLocalizer>();
        localizer.jpTxt = text.jp;
        localizer.jpFontSize = text.jpFontSize;
        localizer.esTxt = text.es;
        localizer.esFontSize = text.esFontSize;
    }
    return label;
}

engine::Button& UiKit::MakeButton(RectTransform& element, Color color, const Words& caption, float fontSize) {
    // Uses Fill's default of catching the pointer, which gives the button its touch area.
    Fill(element, color);
    auto& button = element.gameObject().AddComponent<engine::Button>();
    Label(Stretch(element.gameObject().name + "Label", element.transform()), caption, fontSize);
    return button;
}

engine::Slider& UiKit::MakeBar(RectTransform& element, Color back, Color front, float maxValue,
                               engine::Image** fill) {
    Fill(element, back, false);
    auto& slider = element.gameObject().AddComponent<engine::Slider>();
    slider.maxValue = maxValue;
    // The bar is for display; its value is set from code, not by dragging.
    slider.interactable = false;
    RectTransform& fillRect = Stretch(element.gameObject().name + "Fill", element.transform());
    engine::Image& image = Fill(fillRect, front, false);
    slider.fillRect = fillRect;
    // The maximum is set earlier, so the starting value is within range. Listeners are not told of
    // it.
    slider.SetValueWithoutNotify(maxValue);
    if (fill) {
        *fill = &image;
    }
    return slider;
}

engine::Joystick& UiKit::MakeStick(RectTransform& element) {
    Fill(element, Color(1.0f, 1.0f, 1.0f, 0.18f));
    auto& stick = element.gameObject().AddComponent<engine::Joystick>();
    // The handle is 45% of the element's size at this moment, 144 units for a 320 stick; resizing
    // the element later does not resize it.
    const Vector2 handleSize = element.sizeDelta * 0.45f;
    RectTransform& handle = Place(element.gameObject().name + "Handle", element.transform(), {0.5f, 0.5f},
                                  Vector2::zero, handleSize);
    Fill(handle, Color(1.0f, 1.0f, 1.0f, 0.45f), false);
    stick.handle = handle;
    return stick;
}

}  // namespace game
