#pragma once
// StaticLocalizer: localises a label placed in a scene. The label's authored text is the English
// one; at set-up the Japanese or Spanish text and font size set here replace it, each only when it
// is given (an empty text or a font size of 0 keeps the authored one). When the language changes
// while the label is shown (the settings menu, the device's language) the label follows on the next
// frame; a hidden label follows once it is shown again.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class StaticLocalizer : public engine::Behaviour {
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
    void Update() override;

  private:
    /// Puts the authored text and size back, then the language's own where given.
    void Apply(int language);

    std::string authoredTxt_;
    float authoredFontSize_ = 0.0f;
    int applied_ = -1;  ///< the language on the label now
};

}  // namespace game
