#pragma once
// CityPeople: puts the city's two waypoint networks into the play scene from the layout: one trigger
// volume per waypoint with its links, the character network in the layout's order (the order in
// which its waypoints populate), and the folder that holds the people they create. Population
// itself happens when the scene's objects wake (WP_Chara, WP_Car), so the asset container's NPC
// templates and fighter parameters may be set anywhere in the same scene build.

#include <string>

#include "engine/core/JsonReader.h"
#include "engine/math/Vector3.h"
#include "game/content/CityLayout.h"

namespace engine {
class GameObject;
}

namespace game {

class AssetContainer;

class CityPeople {
  public:
    /// Scene settings of the networks ("City/CityPeople"): trigger volume sizes (metres, each
    /// component above 0), centred one half-height above the waypoint.
    struct Settings {
        engine::Vector3 charaTrigger = engine::Vector3(1.6f, 2.0f, 1.6f);
        engine::Vector3 carTrigger = engine::Vector3(3.0f, 2.0f, 3.0f);
        void Read(const engine::JsonReader& r);
    };
    static constexpr const char* SETTINGS_PATH = "City/CityPeople";

    /// Builds "StageNPC" (container.folder_stageNPC), "CharaWaypoints" and "CarWaypoints". Settings
    /// that fail to load are logged and the defaults above are used.
    static void Build(const CityLayout& city, AssetContainer& container);
};

}  // namespace game
