/*
 * Rewrites the label from its authored text and size whenever the language differs from the one
 * last applied. Awake must store those originals before the first Apply, since Apply writes over
 * the label.
 */
#include "game/foundation/StaticLocalizer.h"

#include "engine/core/GameObject.h"
#include "game/foundation/LangNum.h"

namespace game {

void StaticLocalizer::Awake() {
    txt = GetComponent<engine::Text>();
    if (txt) {
        authoredTxt_ = txt->text;
        authoredFontSize_ = txt->fontSize;
    }
    Apply(LangNum::Get());
}

void StaticLocalizer::Update() {
    if (const int language = LangNum::Get(); language != applied_) {
        Apply(language);
    }
}

void StaticLocalizer::Apply(int language) {
    applied_ = language;
    if (txt) {
        // Without this step, going from Japanese to Spanish with an empty Spanish text would leave
        // the Japanese text on the label.
        txt->text = authoredTxt_;
        txt->fontSize = authoredFontSize_;
    }
    switch (language) {
        case LangNum::Spanish:
            SetTxt(esTxt, esFontSize);
            break;
        case LangNum::Japanese:
            SetTxt(jpTxt, jpFontSize);
            break;
        default:
            break;  // the label is authored in English
    }
}

void StaticLocalizer::SetTxt(const std::string& locTxt, int locFontSize) {
    if (txt == nullptr) {
        return;
    }
    if (!locTxt.empty()) {
        txt->text = locTxt;
    }
    if (locFontSize != 0) {
        txt->fontSize = static_cast<float>(locFontSize);
    }
}

}  // namespace game
