#pragma once
// RecoverBtn: the play HUD's offer of a rewarded video that restores life. Outside missions, game
// over, star mode and the sniper scope, it shows the button once the second SDK has its rewarded
// video ready; once offered it stays until withdrawn (CloseObjs: by the game over, the staging of a
// mission, the start of star mode, the scope coming up and the video starting), and may be offered
// again later.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class AttackCtrlPlayer;
class StarManager;

class RecoverBtn : public engine::Behaviour {
  public:
    /// The button is offered and not yet withdrawn.
    bool vidLoaded = false;
    /// The HUD button ("RecoverBtn") and the recovery dialog (set by the scene builder).
    engine::Ref<engine::GameObject> recoverBtn;
    engine::Ref<engine::GameObject> recoverDialog;
    /// Read for sniper-scope aiming and the wanted level (set by the scene builder).
    engine::Ref<AttackCtrlPlayer> attackCtrlPlayer;
    engine::Ref<StarManager> starManager;

    /// Withdraws the offer: hides the button and the dialog.
    void CloseObjs();

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
