#pragma once
// UIinPlay: the play scene's HUD owner: the money figure, the sniper-scope overlay and its hit flash,
// the medal colours of the mission screens, and the toast, the one way any part of the game puts a
// short message on screen. One per play scene (AssetContainer::uiInPlay).
//
// Set-up, in order: schedules the controls dialog 2 s of game time later while the preference
// "SHOWED_CONTROLS" is 0; shows the money; consumes the home-to-play flag of TransData, making the
// rating offer when it is set.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class AttackCtrlPlayer;
class ShowRateDialog;

class UIinPlay : public engine::Behaviour {
  public:
    /// Seconds of game time after set-up at which the controls dialog opens (first plays only).
    static constexpr float CONTROLS_DIALOG_DELAY = 2.0f;
    /// Seconds of game time the scope's hit flash stays.
    static constexpr float SCOPE_DAMAGE_FLASH = 0.5f;

    /// Root of the play HUD.
    engine::Ref<engine::GameObject> playUIHolder;
    /// The life and stamina bars (the life bar is driven through its LifeGauge).
    engine::Ref<engine::Slider> slider_life;
    engine::Ref<engine::Slider> slider_stamina;
    /// The money figure.
    engine::Ref<engine::Text> moneyTxt;
    /// HUD parts shown only while looking through the sniper scope, and those shown only when not.
    std::vector<engine::Ref<engine::GameObject>> sniperUIs;
    std::vector<engine::Ref<engine::GameObject>> nonSniperUIs;
    /// Red flash over the scope view when the player is hit.
    engine::Ref<engine::GameObject> scopeDamagePanel;
    /// The player's attack control: its sniperAiming tells whether the scope is in use. None reads
    /// "not aiming".
    engine::Ref<AttackCtrlPlayer> attackCtrlPlayer;
    /// The controls explanation.
    engine::Ref<engine::GameObject> controlsDialog;
    /// The rating offer made when the scene is entered from the home screen (optional).
    engine::Ref<ShowRateDialog> showRateDialog;
    /// The toast template (its root carries a Toast).
    std::shared_ptr<const engine::Template> toastTemplate;
    /// The HUD area inside the safe area; parent of the toast.
    engine::Ref<engine::Transform> safeAreaPanel;
    engine::Color color_gold{1.00f, 0.80f, 0.20f, 1.0f};
    engine::Color color_silver{0.78f, 0.80f, 0.84f, 1.0f};
    engine::Color color_bronze{0.80f, 0.50f, 0.25f, 1.0f};
    /// The toast on screen, or none.
    engine::Ref<engine::GameObject> toast;

    /// Replaces the toast on screen with a new one showing `text` (already localised) and returns it.
    /// The old one disappears at once. Also writes the event "toast" with the text.
    engine::GameObject& ShowToast(const std::string& text);
    /// Removes the toast on screen, if any: hidden now, destroyed at the end of the frame.
    void DestroyToast();
    /// Shows the preference "MONEY" in decimal.
    void UpdateMoneyDisp();
    /// Opens the controls dialog.
    void DispControlsDialog();
    /// true: shows every sniperUIs object and hides every nonSniperUIs one; false: the reverse.
    void SwitchSniperUI(bool state);
    /// While the sniper scope is in use, flashes the scope damage panel for SCOPE_DAMAGE_FLASH s.
    void ScopeDamagePanel_Disp();
    void ScopeDamagePanel_Off();
    /// Gold at a rate of 100, silver above 74, bronze otherwise.
    engine::Color GetMedalColor(int rate) const;

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;
};

}  // namespace game
