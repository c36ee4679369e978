#pragma once
// UIinHome: the home screen's buttons: start (into the city), the character screen, the maker's
// links and the settings.

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class SceneTransition;

class UIinHome : public engine::Behaviour {
  public:
    /// Unused by the screen.
    engine::Ref<engine::GameObject> initCharaDialog;
    /// Into the city (held preload of "Play"; set by the scene builder, required).
    engine::Ref<SceneTransition> sceneTransition;
    /// Objects hidden on the rating-excluded device (the rating and link buttons).
    std::vector<engine::Ref<engine::GameObject>> notShowObjs;
    /// The settings screen (optional).
    engine::Ref<engine::GameObject> settingsDialog;

    /// A first start stores character 0; then into the city, marked as coming from home.
    void StartBtn();
    /// Stores `index` as the saved character, then into the city.
    void CharaBtn(int index);
    /// Opens "twitter", "youtube", "mail" or "pp" (other types open nothing).
    void LinkBtn(std::string_view type);
    void SettingsBtn();

  protected:
    /// Checks the transition; hides notShowObjs on the rating-excluded device.
    void Start() override;
};

}  // namespace game
