#pragma once
// The play scene's stage: the action spots of the city layout (the bed and its sleep camera, the
// wardrobe, Up and Down on every reachable roof), the hospital's wake-up point, the clock with its
// sky and the night lights, and the stage generator that brings it all up. Built last, so the
// generator's set-up finds every waypoint, the player and the missions in place.

#include "engine/core/GameObject.h"

namespace game {

class ActManager;
class AssetContainer;
struct CityLayout;
struct PlayHud;

/// Builds the stage into the current scene. `spots` is the parent of the layout's named spots.
void BuildStage(const CityLayout& city, engine::Transform& spots, AssetContainer& container,
                engine::GameObject& player, const PlayHud& hud, ActManager& actManager);

}  // namespace game
