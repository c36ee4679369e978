/*
 * Loads a mission's description and answers which weapon challenges it offers. The separate JSON
 * flags become a lookup by number in UsesChallenge, while Read checks the reward and the places.
 */
#include "game/mission/MD_Info.h"

namespace game {

bool MD_Info::UsesChallenge(int type) const {
    // The order must match ChallengeData::Type, since the position is the type: 1 gives
    // task_Only_Pistol.
    const std::array<bool, 8> flags{task_Only_Unarmed, task_Only_Pistol, task_Only_Assault, task_Only_Shotgun,
                                    task_Only_Sniper,  task_Only_SMG,    task_Only_Grenade, task_Only_C4};
    // The range tests come before the index, so -1 and 8 return false without touching the array.
    return type >= 0 && type < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(type)];
}

void MD_Info::Read(const engine::JsonReader& r) {
    r.Field("title", title);
    r.Field("goal", goal);
    r.Field("reward", reward);
    r.Optional("useTask_NoDamage", useTask_NoDamage);
    r.Optional("useTask_Range_Long", useTask_Range_Long);
    r.Optional("task_Only_Unarmed", task_Only_Unarmed);
    r.Optional("task_Only_Pistol", task_Only_Pistol);
    r.Optional("task_Only_Assault", task_Only_Assault);
    r.Optional("task_Only_Shotgun", task_Only_Shotgun);
    r.Optional("task_Only_Sniper", task_Only_Sniper);
    r.Optional("task_Only_SMG", task_Only_SMG);
    r.Optional("task_Only_Grenade", task_Only_Grenade);
    r.Optional("task_Only_C4", task_Only_C4);
    r.Field("places", places);
    if (reward < 0) {
        r.Fail("reward", "must not be negative");
    }
    if (places.empty()) {
        r.Fail("places", "needs at least one mission point (or -1 for any general one)");
    }
    for (int place : places) {
        // [-1] and [0, 4] pass, [-2] is refused; no upper limit is checked here.
        if (place < -1) {
            r.Fail("places", "mission-point indices are -1 or above");
        }
    }
}

}  // namespace game
