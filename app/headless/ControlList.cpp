/*
 * Walks the runtime's objects in order and builds one text line for each control or text that is
 * not part of the world. KindOf picks the word that starts the line and also filters out other
 * objects, InWorld drops labels under a world-space canvas, and OneLine keeps multi-line texts
 * from breaking the one-line format.
 */
#include "ControlList.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIControl.h"

namespace headless {

namespace {

// Labels floating in the world (names over people) are part of the scene, not its controls.
bool InWorld(const engine::GameObject& object) {
    // The walk starts at the object itself, so a canvas on it counts as well as one on an
    // ancestor.
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        const auto* canvas = t->gameObject().GetComponent<engine::Canvas>();
        if (canvas && canvas->renderMode == engine::Canvas::RenderMode::WorldSpace) {
            return true;
        }
    }
    return false;
}

std::string OneLine(std::string text) {
    // Stepping by 2 skips the backslash and n just written: a newline at index 1 is replaced and
    // the search resumes at 3.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) {
        text.replace(at, 1, "\\n");
    }
    return text;
}

// The kind of control on `object`, or null for an object that is none.
const char* KindOf(const engine::GameObject& object) {
    // The first match wins, so the specific kinds come before the general UIControl, and Text
    // comes last: a button that also carries a text is listed as a button.
    if (object.GetComponent<engine::Button>()) {
        return "button";
    }
    if (object.GetComponent<engine::Joystick>()) {
        return "stick";
    }
    if (object.GetComponent<engine::Slider>()) {
        return "slider";
    }
    if (object.GetComponent<engine::UIControl>()) {
        return "control";
    }
    if (object.GetComponent<engine::Text>()) {
        return "text";
    }
    return nullptr;
}

}  // namespace

std::string ControlList::Describe(const engine::Runtime& runtime) {
    std::ostringstream out;
    for (const auto& object : runtime.objects()) {
        const char* kind = KindOf(*object);
        if (!kind || InWorld(*object)) {
            continue;
        }
        // Pads the kind to 8 columns so names line up: "button" gets 2 spaces, "control" gets 1. A
        // kind longer than 8 letters would wrap the unsigned subtraction.
        out << kind << std::string(8 - std::string(kind).size(), ' ') << object->name;
        if (const auto* text = object->GetComponent<engine::Text>();
            text && !object->GetComponent<engine::UIControl>()) {
            out << "  \"" << OneLine(text->text) << "\"";
        }
        if (!object->activeInHierarchy()) {
            out << "  (hidden)";
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace headless
