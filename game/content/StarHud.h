#pragma once
// The wanted level in the play scene: the meter's tunables, its display on the HUD, and the squad
// components beside the meter.
//
// "Tunables/Star" (assets/Tunables/Star.json):
//   { "levelInterval": 100, "decreaseSpeed": 4.0, "squadParams": ["Star_0", "Star_1", "Star_2", "Star_3"] }
// levelInterval: meter points per level (> 0); decreaseSpeed: drain in points per second of game
// time (>= 0); squadParams: the four enemy parameter records ("ParamEnemy/" + name) of the squad's
// index table (index 0 and 1 from level 1, 2 from level 6, 3 from level 10).
//
// HUD object names: "StarUI" (the group), "StarLevelTxt", "StarIcon", "StarSlider", "StarRecordTxt".

#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/core/Transform.h"

namespace game {

class AssetContainer;
class StarUI;

struct StarTunables {
    int levelInterval = 100;
    float decreaseSpeed = 4.0f;
    std::vector<std::string> squadParams;

    void Read(const engine::JsonReader& r);
};

/// Builds the star display under `area` (the HUD's safe area), hidden.
StarUI& BuildStarHud(engine::Transform& area);

/// Sets up the scene's StarManager (container.starManager) from "Tunables/Star", puts the squad
/// components beside it and connects the display, the sounds, the music and the toasts.
/// Call after the world managers, the HUD and the player exist.
void SetUpWanted(AssetContainer& container, StarUI& display);

}  // namespace game
