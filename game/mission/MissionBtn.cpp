/*
 * Shows the mission-list button and keeps its mark in step with the missions, recomputing it at
 * set-up and on each Show.
 */
#include "game/mission/MissionBtn.h"

#include "engine/core/ProgrammerError.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"

namespace game {

void MissionBtn::Awake() {
    engine::CheckRequired(*this, newTxt, "its new mark");
    UpdateNewTxt();
}

void MissionBtn::Show() {
    gameObject().SetActive(true);
    UpdateNewTxt();
}

void MissionBtn::UpdateNewTxt() {
    bool anyNew = false;
    for (int id = 0; id < TransData::ALL_MISSION_COUNT; ++id) {
        // One new mission is enough; after the first hit IsNewMission is no longer called.
        anyNew = anyNew || TransMethod::IsNewMission(id);
    }
    newTxt->SetActive(anyNew);
}

}  // namespace game
