#pragma once
// The weapon selection in the play scene: the HUD's weapon button, the selection dialog on its own
// canvas above the HUD, and the entry template "UI/WeaponSelectItem".
//
// Object names: "WeaponSelectBtn" (with "WeaponSelectImg", "WeaponUnarmedImg", "WeaponAmmoTxt",
// "WeaponChallengeTxt"), "WeaponSelectCanvas" > "WeaponSelectDialog" (with "WeaponSelectList",
// "WeaponSelectCloseBtn"), and one "WeaponSelectItem_<id>" per listed weapon.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

class AssetContainer;
class WeaponSelectDialog;

/// Registers "UI/WeaponSelectItem" (once per program; RegisterContent calls it).
void RegisterWeaponSelectTemplates();

/// The HUD controls a selection shows or hides by weapon (any may be none).
struct WeaponControls {
    engine::GameObject* aimBtn = nullptr;
    engine::GameObject* attackBtn = nullptr;
    engine::GameObject* c4UI = nullptr;
};

/// Builds the weapon button under `area` (the HUD's controls) and the dialog, wired to `player`'s
/// weapon and attack control, the container's weapon list and `controls`. Every ammunition change of
/// the player's weapon redraws the button.
WeaponSelectDialog& BuildWeaponSelect(engine::GameObject& player, const WeaponControls& controls,
                                      engine::Transform& area, AssetContainer& container);

}  // namespace game
