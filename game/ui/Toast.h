#pragma once
// Toast: a short message on the play HUD. It removes itself `dur` seconds of game time after its
// set-up; a newer toast replaces it at once (UIinPlay::ShowToast).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class Toast : public engine::Behaviour {
  public:
    /// The message text (set by the template).
    engine::Ref<engine::Text> toastTxt;
    /// Seconds of game time the toast stays on screen.
    float dur = 4.0f;

    /// Shows `text` ('\n' starts a second line); the caller passes it in the player's language.
    void Initiate(const std::string& text);

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;
};

}  // namespace game
