#pragma once
// The play scene's missions: the mission points from the city layout and the mission controller
// (ActManager, ActGenerator, ActResult, ChallengeManager) wired to the player and the stage.

#include "engine/core/GameObject.h"

namespace game {

class AssetContainer;
class ActManager;
struct CityLayout;

/// Builds the mission points, the mission controller, the music player that follows missions and the
/// mission screens into the current scene. Needs the player and its HUD, and the stage manager, the
/// sound catalogue and the fighter template in `container`. Returns the mission manager.
ActManager& BuildMissions(const CityLayout& city, AssetContainer& container, engine::GameObject& player,
                          engine::GameObject& hudRoot);

/// Lets the missions see the car the player drives (the boarding switch and the driving camera rig in
/// `container`): staging gets him out first, and the clear is filmed by the car's front camera while
/// he drives.
void WireMissionsToCars(ActManager& missions, const AssetContainer& container);

}  // namespace game
