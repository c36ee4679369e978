/*
 * Fills one list entry from the weapon's record and passes its click to the owning dialog. The
 * dialog reference must be set before Initialize, because the record is reached through the
 * dialog's weapon manager.
 */
#include "game/ui/WeaponSelectItem.h"

#include <string>

#include "engine/core/Assert.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponId.h"
#include "game/combat/WeaponManager.h"
#include "game/foundation/LangNum.h"
#include "game/foundation/TransMethod.h"
#include "game/ui/WeaponSelectDialog.h"

namespace game {

void WeaponSelectItem::Initialize(int newId) {
    // Runs first because the lines below read the entry's id, not newId.
    ListItem::Initialize(newId);
    ENGINE_ASSERT(dialog && nameTxt && image && unarmedImg && ammoTxt,
                  "WeaponSelectItem needs its dialog, name, pictures and ammunition text");
    gameObject().name = "WeaponSelectItem_" + std::to_string(id);
    auto data = dialog->weaponManager->Get(id);
    ENGINE_ASSERT(data, "WeaponSelectItem for a weapon without a record");
    // The language number is used directly as an index, so each record needs a name for every
    // language.
    nameTxt->text = data->names[static_cast<std::size_t>(LangNum::Get())];
    const bool unarmed = id == WeaponId::BareHands;
    image->gameObject().SetActive(!unarmed);
    unarmedImg->SetActive(unarmed);
    image->sprite = data->sprite;
    ammoTxt->text = TransMethod::GetAmmoTxt(id);
}

void WeaponSelectItem::OnClick() {
    // Clicking the weapon already selected changes nothing in Select, but the dialog still closes.
    dialog->Select(id);
    dialog->Close();
}

}  // namespace game
