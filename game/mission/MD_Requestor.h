#pragma once
// MD_Requestor: the person who gives a mission, shown in the briefing
// ("MissionData/MD<id>/MD<id>_Requestor").
//
//   {"body": 0, "figure": 3, "sex": 1, "motion": "Talk", "word": ["...", "...", "..."]}

#include <array>
#include <string>

#include "engine/core/JsonReader.h"

namespace game {

struct MD_Requestor {
    int body = 0;
    int figure = 0;
    /// CharaSetter::Sex: Random 0, Male 1, Female 2, None 3.
    int sex = 0;
    /// Animation state played in the briefing; empty for the default pose.
    std::string motion;
    /// The request: English, Japanese, Spanish.
    std::array<std::string, 3> word;

    /// body, figure, sex and word are required; motion is optional.
    void Read(const engine::JsonReader& r);
};

}  // namespace game
