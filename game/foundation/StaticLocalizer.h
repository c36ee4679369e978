#pragma once
// StaticLocalizer: localises a label placed in a scene. The label's authored text is the English
// one; at set-up the Japanese or Spanish text and font size set here replace it, each only when it
// is given (an empty text or a font size of 0 keeps what the label has).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class StaticLocalizer : public engine::Component {
  public:
    /// The label on the same object, fetched at set-up.
    engine::Ref<engine::Text> txt;
    /// Japanese text; empty keeps the English text.
    std::string jpTxt;
    /// Font size for Japanese in canvas units; 0 keeps the label's size.
    int jpFontSize = 0;
    /// Spanish text; empty keeps the English text.
    std::string esTxt;
    /// Font size for Spanish in canvas units; 0 keeps the label's size.
    int esFontSize = 0;

    /// Sets the label's text when `locTxt` is not empty and its size when `locFontSize` is not 0.
    void SetTxt(const std::string& locTxt, int locFontSize);

  protected:
    void Awake() override;
};

}  // namespace game
