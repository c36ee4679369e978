#pragma once
// RecoverDialog: the dialog behind the HUD's recovery button. Its play button withdraws the offer and
// shows a rewarded video; watching it to the end restores 100 life, and the player drinks a recovery
// drink (animation, sound, toast); a skipped video only says so.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/services/RewardVidCommon.h"

namespace game {

class GeneralSE;
class RecoverBtn;
class UIinPlay;

class RecoverDialog : public RewardVidCommon {
  public:
    /// Life a finished video restores (the life is capped at its maximum).
    static constexpr float RECOVER_AMOUNT = 100.0f;
    /// Seconds of game time a held item stays hidden behind the drink.
    static constexpr float HIDE_ITEM_TIME = 5.0f;

    /// The player figure, the offer, the sound catalogue and the HUD (set by the scene builder).
    engine::Ref<engine::GameObject> player;
    engine::Ref<RecoverBtn> recoverBtn;
    engine::Ref<GeneralSE> generalSE;
    engine::Ref<UIinPlay> uiInPlay;
    /// The drink shown in the player's left hand.
    std::shared_ptr<const engine::Template> recoverDrink;

    /// Shows the dialog.
    void Open();
    /// Hides the dialog.
    void Close();
    /// Withdraws the offer, makes this dialog the receiver of the primary SDK's reward and shows a
    /// rewarded video.
    void PlayVidBtn();
    /// Life +100, aim down, the "Recover" motion, the drink in the left hand, the sound "recover" and
    /// the toast; a held item is hidden for HIDE_ITEM_TIME seconds.
    void OnRewarded() override;
    /// The toast "Skipped".
    void OnSkipped() override;

  protected:
    void Awake() override;

  private:
    void HideHavingItem();
    void ShowHavingItem();
};

}  // namespace game
