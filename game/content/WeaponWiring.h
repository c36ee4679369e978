#pragma once
// The play scene's combat wiring: the weapon list and the bomb manager as scene objects, and the
// HUD's combat controls connected to the player's attack control and weapon. Object names under the
// HUD: "AimBtn", "AttackBtn" (held), "WaitGauge", "Crosshair", "PutBtn", "BlastBtn", "ItemThrowBtn",
// "ItemEatBtn" and "MoveStick" (off while sniping); the weapon button and its dialog are built here
// (WeaponSelectHud).

#include "engine/core/GameObject.h"

namespace game {

class AssetContainer;
class WeaponSelectDialog;

/// Creates the scene's WeaponManager (every weapon record loaded) and C4Manager and registers the
/// weapon list with the container.
void BuildCombatManagers(AssetContainer& container);

/// Connects the combat controls under `hudRoot` to `player` (made from the "Player" template) and
/// builds the weapon button and its selection dialog. Call after BuildCombatManagers and the player's own
/// wiring, before the first frame. A missing control is skipped with a warning.
/// Returns the weapon selection, or null when the player lacks its attack control or weapon.
WeaponSelectDialog* WireCombatControls(engine::GameObject& player, engine::GameObject& hudRoot,
                                       AssetContainer& container);

}  // namespace game
