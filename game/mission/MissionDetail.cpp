/*
 * Fills the fields that mission screens have in common from the mission's MD_Info record and its
 * saved best time. Derived screens call Open first and then add their own parts, relying on id and
 * md_info being set.
 */
#include "game/mission/MissionDetail.h"

#include <cstdio>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Text.h"
#include "game/foundation/LangNum.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"

namespace game {

void MissionDetail::Open(int missionId) {
    gameObject().SetActive(true);
    id = missionId;
    md_info = TransMethod::GetMDInfo(id);
    ENGINE_ASSERT(md_info, "MissionDetail: a mission without its MD_Info record");
    // Ids count from 0 but players see numbers from 1, so id 0 shows as "1".
    idTxt->text = std::to_string(id + 1);
    title->text = md_info->title[static_cast<std::size_t>(LangNum::Get())];
    reward->text = std::to_string(md_info->reward);
    recordAmount->text =
        ConvertTimeToTxt(engine::SaveStore::LoadFloat(SaveKey::MissionKey(id, SaveKey::MinClearTime)));
}

std::string MissionDetail::ConvertTimeToTxt(float time) {
    // A damaged store may hold a negative or not-a-number time: that is no time either.
    if (!(time > 0.0f) || engine::Mathf::Approximately(time, 0.0f)) {
        return "-";
    }
    if (time >= 3600.0f) {
        return "So long";
    }
    // Fractions are cut, not rounded: 125.9 gives 125 and "02:05". The checks above keep the value
    // below 3600, so the largest text is "59:59" and fits the buffer.
    const int seconds = static_cast<int>(time);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace game
