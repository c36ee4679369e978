/*
 * Checks the challenge types in order against the mission's record and the save store, then sets
 * the rate.
 */
#include "game/mission/CalcRate_Challenge.h"

#include "engine/core/Assert.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ChallengeData.h"
#include "game/mission/MD_Info.h"

namespace game {

CalcRate_Challenge::CalcRate_Challenge(int missionId) : CalcRate(missionId) {
    auto info = TransMethod::GetMDInfo(missionId);
    ENGINE_ASSERT(info, "CalcRate_Challenge: a mission without its MD_Info record");
    for (int type = 0; type < ChallengeData::TYPE_COUNT; ++type) {
        AddCount(info->UsesChallenge(type), SaveKey::Only_ByChallengeType[static_cast<std::size_t>(type)]);
    }
    // Testing use first avoids 0 / 0. One of eight gives 12.5, shown as 12; two of three give 67.
    dispRate = use == 0 ? 0 : RoundHalfEven(static_cast<double>(clear) / use * 100.0);
}

}  // namespace game
