/*
 * Draws the weapon button from the stored selection, keeping no weapon id of its own. A caller
 * must therefore store a new selection before it calls UpdateBtnDisp, as
 * WeaponSelectDialog::Select does. The full redraw and the count-only update both end in ShowAmmo,
 * which keeps text and colour in step.
 */
#include "game/ui/WeaponSelectBtn.h"

#include "engine/core/ProgrammerError.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponId.h"
#include "game/combat/WeaponManager.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/ui/WeaponSelectDialog.h"

namespace game {

void WeaponSelectBtn::Awake() {
    // The other methods use these references untested, so they are checked here; background and
    // challengeLabel are optional and are tested where they are used.
    engine::CheckRequired(*this,
                          image && unarmedImg && ammoTxt && weaponSelectDialog && weaponManager && button,
                          "its pictures, text, dialog, weapon list and button");
    button->onClick.push_back([this] { OnClick(); });
    UpdateBtnDisp();
}

void WeaponSelectBtn::OnClick() {
    weaponSelectDialog->Open();
}

void WeaponSelectBtn::UpdateBtnDisp() {
    const int id = engine::PlayerPrefs::GetInt(SaveKey::Weapon_Current);
    const bool unarmed = id == WeaponId::BareHands;
    image->gameObject().SetActive(!unarmed);
    unarmedImg->SetActive(unarmed);
    // An id without a record keeps the previous sprite, while the ammunition text is still
    // redrawn.
    if (auto data = weaponManager->Get(id)) {
        image->sprite = data->sprite;
    }
    ShowAmmo(TransMethod::GetAmmoTxt(id));
}

void WeaponSelectBtn::UpdateAmmoDisp(int ammo) {
    ShowAmmo(std::to_string(ammo));
}

void WeaponSelectBtn::ChallengeState(bool on) {
    button->interactable = !on;
    if (background) {
        background->color = on ? challenge : normal;
    }
    if (challengeLabel) {
        challengeLabel->SetActive(on);
    }
}

engine::Color WeaponSelectBtn::AmmoColor(const std::string& text) {
    // The text is compared, not a number: "0" is red, while "10" and "-" are white.
    return text == "0" ? engine::Color::red : engine::Color::white;
}

void WeaponSelectBtn::ShowAmmo(const std::string& text) {
    ammoTxt->text = text;
    ammoTxt->color = AmmoColor(text);
}

}  // namespace game
