#pragma once
// The play scene's missions: the mission points from the city layout and the mission controller
// (ActManager, ActGenerator, ActResult, ChallengeManager) wired to the player and the stage.

#include "engine/core/GameObject.h"

namespace game {

class AssetContainer;
class ActManager;
struct CityLayout;

/// Builds the mission points and the mission controller into the current scene. Needs the player,
/// the stage manager and the fighter template in `container`. Returns the mission manager.
ActManager& BuildMissions(const CityLayout& city, AssetContainer& container, engine::GameObject& player);

}  // namespace game
