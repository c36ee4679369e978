#include "game/foundation/StaticLocalizer.h"

#include "engine/core/GameObject.h"
#include "game/foundation/LangNum.h"

namespace game {

void StaticLocalizer::Awake() {
    txt = GetComponent<engine::Text>();
    switch (LangNum::Get()) {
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
