/*
 * Runs the briefing screen around a mission. Open fills the shared details, tasks and request
 * text, then uses state to choose the player's visibility, the requestor, the banner, the clock
 * and the buttons, so state has to be set before Open. Return, Exit and StartBtn all leave through
 * CommonClose, which undoes what Open changed on screen; they differ in what happens to time and
 * the banner afterwards.
 */
#include "game/mission/MissionDesc.h"

#include "engine/core/Assert.h"
#include "engine/core/ProgrammerError.h"
#include "engine/ui/Text.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/foundation/LangNum.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/mission/ChallengeBtn.h"
#include "game/mission/DescImg.h"
#include "game/mission/MD_Requestor.h"
#include "game/mission/MissionListDialog.h"
#include "game/mission/TaskList.h"
#include "game/player/PlayerController.h"
#include "game/services/AdManager.h"

namespace game {

void MissionDesc::Awake() {
    MissionDetail::Awake();
    engine::CheckRequired(*this,
                          request && missionList && actGenerator && playUIHolder && returnBtn && closeBtn &&
                              startBtn && quitBtn && player && descImg && specificDescCam && challengeBtn &&
                              taskList && adManager,
                          "the parts the scene gives the briefing");
}

void MissionDesc::Open(int missionId) {
    // Remembered before HidePlayer can switch the figure off; read later, it would always be false
    // in those cases and CommonClose would leave the player hidden.
    playerShownAtOpen_ = player->activeSelf();
    // The list is only deactivated, not closed through its Close, which would also hide the banner
    // that has to stay.
    missionList->gameObject().SetActive(false);
    MissionDetail::Open(missionId);
    taskList->Show(id);
    playUIHolder->SetActive(false);
    auto requestor = TransMethod::GetMDRequestor(id);
    ENGINE_ASSERT(requestor, "MissionDesc: a mission without its MD_Requestor record");
    request->text = requestor->word[static_cast<std::size_t>(LangNum::Get())];
    switch (state) {
        case State::FromList:
            HidePlayer();
            descImg->GenerateClient(id, *requestor);
            // The list stopped time when it opened; it runs again here so the world moves behind
            // the requestor.
            TransMethod::ResumeTime();
            break;
        case State::FromInfo:
            adManager->ShowBanner();
            TransMethod::StopTime();
            break;
        case State::FromClearDialog:
            HidePlayer();
            descImg->GenerateClient(id, *requestor);
            adManager->ShowBanner();
            break;
    }
    returnBtn->SetActive(state == State::FromList);
    closeBtn->SetActive(state != State::FromList);
    startBtn->SetActive(state != State::FromInfo);
    quitBtn->SetActive(state == State::FromInfo);
    challengeBtn->Init(id);
}

void MissionDesc::HidePlayer() {
    // Aim and sprint are ended while the object is still active, so neither is left on when the
    // figure comes back.
    if (auto* attack = player->GetComponent<AttackCtrlPlayer>()) {
        attack->CancelAim();
    }
    if (auto* controller = player->GetComponent<PlayerController>()) {
        controller->SprintBtnUp();
    }
    player->SetActive(false);
}

void MissionDesc::CommonClose() {
    gameObject().SetActive(false);
    descImg->DestroyClient();
    specificDescCam->SetActive(false);
    playUIHolder->SetActive(true);
    player->SetActive(playerShownAtOpen_);
}

void MissionDesc::Return() {
    CommonClose();
    // Opening the list stops time and shows the banner again, so neither is handled here.
    missionList->Open();
}

void MissionDesc::Exit() {
    CommonClose();
    adManager->HideBanner();
    TransMethod::ResumeTime();
}

void MissionDesc::StartBtn() {
    // The briefing is closed first, so the HUD, the player and the clock are back before the act
    // is generated; the mode is also set before GenerateAct runs.
    Exit();
    ActManager::mode = ActManager::Mode::Normal;
    actGenerator->GenerateAct(id);
}

}  // namespace game
