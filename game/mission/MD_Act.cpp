/*
 * Loads a mission's staging record and refuses values that could not work; absent optional fields
 * keep their defaults.
 */
#include "game/mission/MD_Act.h"

namespace game {

void MD_Act::Read(const engine::JsonReader& r) {
    r.Optional("distance_clearCamTarget", distance_clearCamTarget);
    r.Field("clearFlagCount", clearFlagCount);
    r.Optional("placeObjByTransform", placeObjByTransform);
    r.Optional("clear_Things", clear_Things);
    r.Optional("clear_Fighters", clear_Fighters);
    r.Optional("clear_Civils", clear_Civils);
    r.Optional("go_Civils", go_Civils);
    r.Optional("noflag_Things", noflag_Things);
    r.Optional("noflag_Fighters", noflag_Fighters);
    r.Optional("initNotice", initNotice);
    r.Optional("neverNotice", neverNotice);
    // The count is checked only against 1, not against the number of targets listed.
    if (clearFlagCount < 1) {
        r.Fail("clearFlagCount", "a mission needs at least one clear report");
    }
    // Zero passes, because it selects the camera's default distance.
    if (distance_clearCamTarget < 0.0f) {
        r.Fail("distance_clearCamTarget", "must not be negative");
    }
}

}  // namespace game
