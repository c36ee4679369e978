/*
 * Builds the weapon list anew at each opening and carries a choice through to the HUD button, the
 * controls and the player's equipment. Open stops time and Close resumes it, so the two must stay
 * paired. An entry's click comes back through Select and then Close. Select can also be called
 * without opening the dialog, since it touches neither the list nor time.
 */
#include "game/ui/WeaponSelectDialog.h"

#include "engine/core/Assert.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/C4Manager.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponId.h"
#include "game/combat/WeaponManager.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/ui/ListDialog.h"
#include "game/ui/WeaponSelectBtn.h"
#include "game/ui/WeaponSelectItem.h"

namespace game {

namespace {
int Stock(int id) {
    return engine::SaveStore::LoadInt(SaveKey::WithId(SaveKey::Ammo, id));
}
}  // namespace

void WeaponSelectDialog::Awake() {
    engine::CheckRequired(*this,
                          weaponItemTemplate && content && weaponManager && weaponSelectBtn &&
                              playerEquipWeapon && attackCtrlPlayer,
                          "its entry template, content, weapon list, button and the player");
}

void WeaponSelectDialog::Open() {
    DialogCommon::Open();
    TransMethod::StopTime();
    UpdateList();
}

void WeaponSelectDialog::Close() {
    TransMethod::ResumeTime();
    DialogCommon::Close();
}

std::vector<int> WeaponSelectDialog::ListedIds() const {
    std::vector<int> ids;
    // Without a C4Manager no bomb counts as placed, so C4 is then listed by stock alone.
    const bool bombPlaced = c4Manager && c4Manager->AnyPlaced();
    for (const auto& data : weaponManager->weaponDatas) {
        if (!data) {
            continue;
        }
        const int id = data->id;
        if (id == WeaponId::Grenade && Stock(WeaponId::Grenade) == 0) {
            continue;
        }
        if (id == WeaponId::C4 && Stock(WeaponId::C4) == 0 && !bombPlaced) {
            continue;
        }
        // Ownership is still required after the stock tests: a grenade in stock is not listed
        // unless its ownership key is true.
        if (engine::SaveStore::LoadBool(SaveKey::WithId(SaveKey::HaveWeapon, id))) {
            ids.push_back(id);
        }
    }
    return ids;
}

void WeaponSelectDialog::UpdateList() {
    // Old entries are removed first, or each opening would add a second copy of every listed
    // weapon.
    ListDialog::ClearContent(*content);
    for (int id : ListedIds()) {
        engine::GameObject& made = engine::Instantiate(*weaponItemTemplate, content.get());
        auto* item = made.GetComponent<WeaponSelectItem>();
        ENGINE_ASSERT(item, "the weapon entry template's root has no WeaponSelectItem");
        // Must be set before Initialize, which asserts the dialog and looks up the weapon record
        // through it.
        item->dialog = *this;
        item->Initialize(id);
    }
}

void WeaponSelectDialog::Select(int id) {
    if (id == currentWeaponID) {
        return;
    }
    currentWeaponID = id;
    // Stored before the button is redrawn, because UpdateBtnDisp reads the id back from this
    // preference.
    engine::PlayerPrefs::SetInt(SaveKey::Weapon_Current, id);
    weaponSelectBtn->UpdateBtnDisp();
    ShowControls(id);
    playerEquipWeapon->SetWeapon(id);
    // SetWeapon has already received the new id here. During an aim CancelAim is called in place
    // of a direct Equip.
    if (playerEquipWeapon->aiming) {
        attackCtrlPlayer->CancelAim();
    } else {
        playerEquipWeapon->Equip();
    }
}

void WeaponSelectDialog::ShowControls(int id) {
    auto data = weaponManager->Get(id);
    // A weapon without a record counts as melee, so the player still gets an attack button. C4 is
    // excluded from both buttons below whatever its type, leaving one control per weapon: C4 its
    // own panel, a non-melee weapon the aim button, a melee weapon the attack button.
    const bool melee = !data || data->type == WeaponData::Type::Melee;
    if (c4UI) {
        c4UI->SetActive(id == WeaponId::C4);
    }
    if (aimBtn) {
        aimBtn->SetActive(id != WeaponId::C4 && !melee);
    }
    if (attackBtn) {
        attackBtn->SetActive(id != WeaponId::C4 && melee);
    }
}

}  // namespace game
