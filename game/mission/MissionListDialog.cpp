/*
 * Lists the missions that can be played and holds the game still meanwhile. Open and Close are a
 * pair: one shows the banner and stops time, the other undoes both. The briefing hides this dialog
 * without Close and comes back through Open, so Open has to set everything again by itself.
 */
#include "game/mission/MissionListDialog.h"

#include "engine/core/Assert.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Template.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ListItem_Mission.h"
#include "game/services/AdManager.h"

namespace game {

void MissionListDialog::Awake() {
    ListDialog::Awake();
    engine::CheckRequired(*this, adManager && tutorial_missionBtn,
                          "the ads manager and the mission-button pointer");
}

void MissionListDialog::Open() {
    ListDialog::Open();
    adManager->ShowBanner();
    TransMethod::StopTime();
    // Opening the list is what the pointer asks for, so it has done its work.
    tutorial_missionBtn->SetActive(false);
}

void MissionListDialog::Close() {
    ListDialog::Close();
    adManager->HideBanner();
    TransMethod::ResumeTime();
}

void MissionListDialog::SetItems() {
    for (int id = 0; id < TransData::ALL_MISSION_COUNT; ++id) {
        GenerateItem(id);
    }
}

void MissionListDialog::GenerateItem(int id) {
    // Missions that can't be played get no item, so an item's position in the list may differ from
    // its id.
    if (!TransMethod::IsCanPlay(id)) {
        return;
    }
    // Created here rather than through CreateItem: the item needs its references before Initialize.
    engine::GameObject& made = engine::Instantiate(*itemTemplate, content.get());
    auto* item = made.GetComponent<ListItem_Mission>();
    ENGINE_ASSERT(item, "MissionListDialog: the item template has no ListItem_Mission");
    item->uiInPlay = uiInPlay;
    item->missionDesc = missionDesc;
    item->Initialize(id);
}

}  // namespace game
