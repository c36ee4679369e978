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
    engine::Ref<EditManager> editManager;
    /// Back to the home screen (held preload of "Home").
    engine::Ref<SceneTransition> sceneTransition;

    /// "Chara" or "Color"; any other text does nothing.
    void CateBtn(std::string_view type);
    /// Threshold 4 for the next scene's interstitial, then back home.
    void Close();
};

}  // namespace game
