/*
 * Switches the player's weapon and keeps the HUD in step with it. At start a coroutine waits for
 * the IK rig and restores the saved weapon; Next steps through the known ones. Both end in Select,
 * which equips the weapon, saves its id and redraws buttons and label.
 */
#include "game/content/WeaponSwitch.h"

#include <string>

#include "engine/anim/FullBodyIK.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponId.h"
#include "game/combat/WeaponManager.h"
#include "game/foundation/LangNum.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"

namespace game {

namespace {

/// Seconds between looks for the player's IK rig (the body is built at set-up).
constexpr float kPollInterval = 0.05f;
/// Looks before the stored weapon is equipped without a rig.
constexpr int kMaxPolls = 20;

}  // namespace

void WeaponSwitch::Start() {
    StartCoroutine(SelectStored());
}

engine::Routine WeaponSwitch::SelectStored() {
    // Gives up after 20 looks of 0.05 s, about one second, or at once without an equipWeapon.
    for (int i = 0; i < kMaxPolls && equipWeapon && !equipWeapon->ik; ++i) {
        co_await engine::Wait(kPollInterval);
    }
    const int stored = engine::PlayerPrefs::GetInt(SaveKey::Weapon_Current);
    // An id unknown to the manager falls back to bare hands, and Select then saves that in its
    // place.
    Select(weaponManager && weaponManager->Get(stored) ? stored : WeaponId::BareHands);
}

void WeaponSwitch::Select(int id) {
    if (!equipWeapon) {
        return;
    }
    // Aiming ends while the old weapon is still the equipped one.
    if (attackCtrl) {
        attackCtrl->CancelAim();
    }
    equipWeapon->SetWeapon(id);
    equipWeapon->Equip();
    engine::PlayerPrefs::SetInt(SaveKey::Weapon_Current, id);
    ShowButtons(id);
    ShowLabel(id, TransMethod::GetAmmoTxt(id));
}

void WeaponSwitch::Next() {
    if (!equipWeapon || !weaponManager) {
        return;
    }
    int id = equipWeapon->equipingId;
    // Wraps from Count - 1 to 0. If no id is known, Count steps lead back to the starting id,
    // which is selected again.
    for (int step = 0; step < WeaponId::Count; ++step) {
        id = (id + 1) % WeaponId::Count;
        if (weaponManager->Get(id)) {
            break;
        }
    }
    Select(id);
}

void WeaponSwitch::UpdateAmmoDisp(int ammo) {
    if (equipWeapon) {
        ShowLabel(equipWeapon->equipingId, std::to_string(ammo));
    }
}

void WeaponSwitch::ShowButtons(int id) {
    auto data = weaponManager ? weaponManager->Get(id) : nullptr;
    // An id without data counts as melee, so it still gets the attack button.
    const bool melee = !data || data->type == WeaponData::Type::Melee;
    if (aimBtn) {
        aimBtn->SetActive(!melee && id != WeaponId::C4);
    }
    if (putBtn) {
        putBtn->SetActive(id == WeaponId::C4);
    }
    if (attackBtn) {
        attackBtn->SetActive(melee);
    }
}

void WeaponSwitch::ShowLabel(int id, const std::string& ammo) {
    if (!label) {
        return;
    }
    auto data = weaponManager ? weaponManager->Get(id) : nullptr;
    const std::string name = data ? data->names[static_cast<std::size_t>(LangNum::Get())] : "?";
    label->text = name + "  " + ammo;
    // Compares text, not a number: "0" is red, while "10" or a non-numeric text stays white.
    label->color = ammo == "0" ? engine::Color::red : engine::Color::white;
}

}  // namespace game
