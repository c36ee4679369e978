#pragma once
// MD_Info: what the player is told about a mission and what it pays
// ("MissionData/MD<id>/MD<id>_Info"). Texts are three entries: English, Japanese, Spanish.
//
//   {"title": ["...", "...", "..."], "goal": [...], "reward": 300, "useTask_NoDamage": true,
//    "task_Only_Pistol": true, "places": [-1]}

#include <array>
#include <string>
#include <vector>

#include "engine/core/JsonReader.h"

namespace game {

struct MD_Info {
    std::array<std::string, 3> title;
    /// The one-line goal of the mission HUD.
    std::array<std::string, 3> goal;
    /// Money paid on every clear (>= 0).
    int reward = 0;
    bool useTask_NoDamage = false;
    /// Also makes the target markers show their distance.
    bool useTask_Range_Long = false;
    // The weapon challenges offered, in ChallengeData::Type order.
    bool task_Only_Unarmed = false;
    bool task_Only_Pistol = false;
    bool task_Only_Assault = false;
    bool task_Only_Shotgun = false;
    bool task_Only_Sniper = false;
    bool task_Only_SMG = false;
    bool task_Only_Grenade = false;
    bool task_Only_C4 = false;
    /// Mission-point indices where the mission may take place; a first entry of -1 means any general
    /// mission point. Never empty in a read record.
    std::vector<int> places;

    /// The challenge flag of ChallengeData::Type `type` (0 .. 7); false outside that range.
    bool UsesChallenge(int type) const;

    /// title, goal, reward and places are required; the flags default to false. An empty places
    /// list, a negative reward or an index below -1 is refused.
    void Read(const engine::JsonReader& r);
};

}  // namespace game
