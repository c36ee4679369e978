#pragma once
// UIinEdit: the edit screen's category buttons and its way back to the home screen.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class EditManager;
class SceneTransition;

class UIinEdit : public engine::Behaviour {
  public:
    /// Set by the scene builder, like the transition (required).
    engine::Ref<EditManager> editManager;
    /// Back to the home screen (held preload of "Home"; required).
    engine::Ref<SceneTransition> sceneTransition;

    /// "Chara" or "Color"; any other text does nothing.
    void CateBtn(std::string_view type);
    /// Threshold 4 for the next scene's interstitial, then back home.
    void Close();

  protected:
    /// Checks the scene's edit manager and transition (required).
    void Awake() override;
};

}  // namespace game
