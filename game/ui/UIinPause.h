#pragma once
// UIinPause: the pause menu's buttons: categories, back to the home screen, the controls, rating,
// sharing and the settings.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class ControlsDialog;
class PauseDialog;
class StageManager;
class UIinPlay;

class UIinPause : public engine::Behaviour {
  public:
    /// The share text: the title and a line break, the same in every language.
    static constexpr std::string_view SHARE_TEXT = "Brakvale\n";
    /// Put before the store page address in the shared link.
    static constexpr std::string_view SHARE_LINK_PREFIX = "[Android] ";

    engine::Ref<PauseDialog> pauseDialog;
    engine::Ref<ControlsDialog> controlsDialog;
    engine::Ref<StageManager> stageManager;
    /// Shows the share toast.
    engine::Ref<UIinPlay> uiInPlay;
    /// The settings screen, opened over the menu (optional).
    engine::Ref<engine::GameObject> settingsDialog;

    /// "general" selects the General category; any other text does nothing.
    void CateBtn(std::string_view type);
    /// Time back to normal, threshold 4 for the next scene's interstitial, then to the home screen.
    void HomeBtn();
    /// Closes the menu and opens the controls dialog.
    void ControlsBtn();
    /// Opens the store page.
    void RateBtn();
    /// Shares the title and the store page link (on the desktop: copied to the clipboard, with a
    /// toast saying so).
    void ShareBtn();
    /// Opens the settings over the menu.
    void SettingsBtn();
};

}  // namespace game
