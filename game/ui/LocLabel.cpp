/*
 * Shows the current language's text on a Text assigned beforehand, or else the one on its own
 * object.
 */
#include "game/ui/LocLabel.h"

#include "engine/core/GameObject.h"
#include "game/foundation/DynamicLocalizer.h"

namespace game {

void LocLabel::Awake() {
    if (!txt) {
        txt = GetComponent<engine::Text>();
    }
    Apply();
}

void LocLabel::Apply() {
    if (!txt) {
        return;
    }
    std::string text = DynamicLocalizer::Get(en, jp, es);
    // Compared first, so the Text is written only on a change.
    if (txt->text != text) {
        txt->text = std::move(text);
    }
}

}  // namespace game
