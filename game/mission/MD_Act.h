#pragma once
// MD_Act: what a mission stages when it starts ("MissionData/MD<id>/MD<id>_Act"): its targets,
// its scenery and how many defeats clear it.
//
//   {"clearFlagCount": 3, "placeObjByTransform": false,
//    "clear_Things": [{"template": "Things/Barrel", "pos": [0, 0, 10]}, ...],
//    "clear_Fighters": [{"param": "Act_Pistol", "type": 1, "pos": [3, 0, 20]}]}

#include <vector>

#include "engine/core/JsonReader.h"
#include "game/mission/MPP_Civil.h"
#include "game/mission/MPP_Fighter.h"
#include "game/mission/MPP_Thing.h"

namespace game {

struct MD_Act {
    /// Distance of the clear camera from the last target, metres; 0 = the camera's default.
    float distance_clearCamTarget = 0.0f;
    /// Clear reports needed to clear the mission.
    int clearFlagCount = 0;
    /// true: objects go exactly on the mission point's objPlaces; false: by offset from its act.
    bool placeObjByTransform = false;
    std::vector<MPP_Thing> clear_Things;
    std::vector<MPP_Fighter> clear_Fighters;
    /// Kept in the record; staging does not create them.
    std::vector<MPP_Civil> clear_Civils;
    std::vector<MPP_Civil> go_Civils;
    /// Scenery of the mission; does not count.
    std::vector<MPP_Thing> noflag_Things;
    /// Kept in the record; staging does not create them.
    std::vector<MPP_Fighter> noflag_Fighters;
    /// Copied to every target fighter.
    bool initNotice = false;
    bool neverNotice = false;

    /// clearFlagCount is required (>= 1); everything else is optional. The lists default to empty.
    void Read(const engine::JsonReader& r);
};

}  // namespace game
