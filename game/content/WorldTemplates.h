#pragma once
// The world's damageable things, crates, item pick-ups and fighter drops, from the data assets
// "Tunables/Things" and "ItemData/Items":
//
//   "Things/CratePos"        a crate spot (1 in 3 holds a crate)
//   "Things/CrateHolder"     CrateHolder (trigger off until opened), label canvas
//   +- Crate (tag "Thing")   Crate, BoxCollider, MeshRenderer
//   "Things/MoneyPaper"      the notes of an opened crate
//   "Things/Barrel"          tag "Thing": kinematic body with Physic, topples when destroyed
//   "Things/ExplosiveBarrel" tag "Thing": explodes when destroyed
//   "Items/<name>"           the fifteen item models (ItemParam, a drawn box)
//   "Items/ItemHolder"       ItemHolder with ItemGenerator (Random), body, solid box, pick trigger
//   "Drops/DropHolder"       DropHolder with its trigger and label; "Drops/MoneyPaper",
//                            "Drops/AmmoBox", "Drops/HealthKit" its contents

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace game {

class AssetContainer;

/// Registers the templates above. Called once per program by RegisterContent; harmless again.
void RegisterWorldTemplates();

/// The scene's single instances the damage model and the pick-ups report to: the sound catalogue
/// (clips "Audio/" + each effect's name), the wanted meter, the stage manager and the mission
/// manager, stored in `container`.
void BuildWorldManagers(AssetContainer& container);

/// Places the crate spots, crates, barrels and the item pick-up of "Tunables/Things" startThings
/// around the player's start at `start` facing `yaw` degrees, in the start's own axes, so the first
/// view sees them.
void BuildStageThings(const engine::Vector3& start, float yaw);

}  // namespace game
