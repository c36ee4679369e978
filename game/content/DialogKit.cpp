/*
 * Assembles dialogs, labels and buttons from UiKit's basic elements and attaches the
 * three-language captions. Label and ButtonOn first create the text in English and then give its
 * object a LocLabel holding all the languages. Button only places an element and leaves the rest
 * to ButtonOn, so both kinds of button behave alike.
 */
#include "game/content/DialogKit.h"

#include "engine/ui/Canvas.h"
#include "game/content/UiKit.h"
#include "game/ui/LocLabel.h"

namespace game {

using engine::Color;
using engine::RectTransform;

const Color DialogKit::kWindow(0.10f, 0.12f, 0.16f, 0.96f);
const Color DialogKit::kButton(1.0f, 1.0f, 1.0f, 0.18f);
// Deep enough that white captions on it read at 4.5:1 or more.
const Color DialogKit::kAccent(0.72f, 0.30f, 0.02f, 1.0f);

RectTransform& DialogKit::Dialog(const std::string& name, int sortOrder, engine::Vector2 size) {
    engine::Canvas& canvas = UiKit::MakeCanvas(name, sortOrder);
    UiKit::Fill(UiKit::Stretch(name + "Backdrop", canvas.transform()), Color(0.0f, 0.0f, 0.0f, 0.6f));
    RectTransform& window = UiKit::Place(name + "Window", canvas.transform(), kCentre, {0.0f, 0.0f}, size);
    UiKit::Fill(window, kWindow);
    // The canvas is switched off, not the window, so the backdrop is hidden with it. Callers get
    // the window back and must activate its canvas to show the dialog.
    canvas.gameObject().SetActive(false);
    return window;
}

engine::Text& DialogKit::Label(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, const Words& words,
                               float fontSize, engine::TextAnchor alignment) {
    RectTransform& rt = UiKit::Place(name, parent, anchor, position, size);
    engine::Text& text = UiKit::Label(rt, words.en, fontSize, alignment);
    auto& loc = rt.gameObject().AddComponent<LocLabel>();
    loc.en = words.en;
    loc.jp = words.jp;
    loc.es = words.es;
    return text;
}

engine::Button& DialogKit::Button(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size, const Words& caption,
                                  std::function<void()> onClick, Color color, float fontSize) {
    return ButtonOn(UiKit::Place(name, parent, anchor, position, size), caption, std::move(onClick), color,
                    fontSize);
}

engine::Button& DialogKit::ButtonOn(RectTransform& rt, const Words& caption, std::function<void()> onClick,
                                    Color color, float fontSize) {
    engine::Button& button = UiKit::MakeButton(rt, color, caption.en, fontSize);
    if (!caption.en.empty()) {
        // Takes the caption to be the last child of the element, so UiKit::MakeButton must add its
        // label after anything already there. The check for an empty caption keeps this from
        // picking an unrelated child or reading an empty list.
        engine::Transform& label = *rt.transform().children().back();
        auto& loc = label.gameObject().AddComponent<LocLabel>();
        loc.en = caption.en;
        loc.jp = caption.jp;
        loc.es = caption.es;
    }
    // An empty std::function throws when called, so a button without an action gets no handler at
    // all.
    if (onClick) {
        button.onClick.push_back(std::move(onClick));
    }
    return button;
}

}  // namespace game
