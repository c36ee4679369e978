#pragma once
// WeaponSelectItem: one entry of the weapon selection ("WeaponSelectItem_<id>"): the weapon's name
// in the player's language, its picture (the unarmed picture for bare hands) and its ammunition.
// Clicking it selects the weapon and closes the dialog.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ListItem.h"

namespace game {

class WeaponSelectDialog;

class WeaponSelectItem : public ListItem {
  public:
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> unarmedImg;
    engine::Ref<engine::Text> ammoTxt;
    /// The owning dialog (set when the entry is created).
    engine::Ref<WeaponSelectDialog> dialog;

    /// Fills the entry for weapon `newId` and names the object after it.
    void Initialize(int newId) override;
    /// Selects this weapon, resumes time and closes the dialog.
    void OnClick() override;
};

}  // namespace game
