#pragma once
// UIinChara: the name and speech label that floats over a named figure, on the label's canvas
// object (a child of the figure's root). It stays hidden until the figure is activated as a named
// one; a line said to the player stays up for SERIF_DURATION seconds.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class UIinChara : public engine::Behaviour {
  public:
    /// Seconds a speech line stays shown.
    static constexpr float SERIF_DURATION = 10.0f;

    /// The name text and the speech text (set by the template).
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> serifTxt;
    /// The speech bubble, shown with a line (set by the template).
    engine::Ref<engine::GameObject> serifBackground;
    bool showingSerif = false;
    /// Seconds the current line has been shown.
    float elapsedTime = 0.0f;

    /// Shows the label, draws it through the scene's main camera, and gives its world-space canvas the
    /// asset container of the damage status on the parent object (the figure), so it turns toward
    /// that scene's cameras.
    void Activate();
    /// Sets the name text.
    void SetName(const std::string& n);
    /// Shows the bubble with `serif` and restarts its time.
    void SetSerif(const std::string& serif);
    /// Hides the bubble.
    void HideSerif();

  protected:
    /// Checks the template's texts and bubble (required).
    void Awake() override;
    /// Hides a shown line after SERIF_DURATION seconds.
    void Update() override;
};

}  // namespace game
