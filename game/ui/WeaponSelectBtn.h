#pragma once
// WeaponSelectBtn: the play HUD's weapon button ("WeaponSelectBtn"). It shows the selected weapon's
// picture (or the unarmed picture for bare hands) and its ammunition, red at exactly "0"; pressing it
// opens the weapon selection. During a weapon challenge it is locked in its challenge colour with its
// challenge label shown.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class WeaponManager;
class WeaponSelectDialog;

class WeaponSelectBtn : public engine::Behaviour {
  public:
    /// The weapon's picture, and the picture shown instead for bare hands.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> unarmedImg;
    engine::Ref<engine::Text> ammoTxt;
    engine::Ref<WeaponSelectDialog> weaponSelectDialog;
    engine::Ref<WeaponManager> weaponManager;
    /// The button on this object and its background (tinted normal or challenge).
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> background;
    engine::Color normal{0.0f, 0.0f, 0.0f, 0.6f};
    engine::Color challenge{0.55f, 0.1f, 0.1f, 0.75f};
    /// Shown during a weapon challenge.
    engine::Ref<engine::GameObject> challengeLabel;

    /// The press: opens the weapon selection.
    void OnClick();
    /// Redraws picture and ammunition from the stored selection ("WEAPON_CURRENT").
    void UpdateBtnDisp();
    /// Shows `ammo` as the ammunition count.
    void UpdateAmmoDisp(int ammo);
    /// true: locked, challenge colour, label shown; false: the reverse.
    void ChallengeState(bool on);

    /// The ammunition colour rule: red for exactly "0", white otherwise.
    static engine::Color AmmoColor(const std::string& text);

  protected:
    void Awake() override;

  private:
    void ShowAmmo(const std::string& text);
};

}  // namespace game
