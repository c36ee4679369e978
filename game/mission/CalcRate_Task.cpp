/*
 * Counts the two task marks and sets the rate as a base of 50 plus their share.
 */
#include "game/mission/CalcRate_Task.h"

#include "engine/core/Assert.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/MD_Info.h"

namespace game {

CalcRate_Task::CalcRate_Task(int missionId) : CalcRate(missionId) {
    auto info = TransMethod::GetMDInfo(missionId);
    ENGINE_ASSERT(info, "CalcRate_Task: a mission without its MD_Info record");
    AddCount(info->useTask_NoDamage, SaveKey::NoDamage);
    AddCount(info->useTask_Range_Long, SaveKey::Range_Long);
    // With two tasks offered, none achieved gives 50, one gives 25 + 50 = 75, and both give 100.
    dispRate = use == 0 ? 100 : RoundHalfEven(static_cast<double>(clear) / use * 50.0) + 50;
}

}  // namespace game
