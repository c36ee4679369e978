#pragma once
// The play scene's combat wiring: the weapon list and the bomb manager as scene objects, and the
// HUD's combat controls connected to the player's attack control and weapon. Object names under the
// HUD: "AimBtn", "AttackBtn" (held), "WaitGauge", "Crosshair", "PutBtn", "BlastBtn", "ItemThrowBtn",
// "ItemEatBtn", "WeaponBtn" with its "AmmoTxt", and "MoveStick" (off while sniping).

#include "engine/core/GameObject.h"

namespace game {

class AssetContainer;

/// Creates the scene's WeaponManager (every weapon record loaded) and C4Manager and registers the
/// weapon list with the container.
void BuildCombatManagers(AssetContainer& container);

/// Connects the combat controls under `hudRoot` to `player` (made from the "Player" template) and
/// puts the WeaponSwitch on the weapon button. Call after BuildCombatManagers and the player's own
/// wiring, before the first frame. A missing control is skipped with a warning.
void WireCombatControls(engine::GameObject& player, engine::GameObject& hudRoot, AssetContainer& container);

}  // namespace game
