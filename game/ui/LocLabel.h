#pragma once
// LocLabel: a label whose text follows the language setting while it is shown: the text for the
// current language (English when that one is empty) is put on the Text of the same object each
// frame it differs, so a change of language shows at once.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class LocLabel : public engine::Behaviour {
  public:
    std::string en;
    std::string jp;
    std::string es;
    /// The label on the same object, fetched at set-up.
    engine::Ref<engine::Text> txt;

    /// Puts the current language's text on the label.
    void Apply();

  protected:
    void Awake() override;
    void Update() override { Apply(); }
};

}  // namespace game
