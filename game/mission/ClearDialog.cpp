/*
 * Presents a finished run and leads on to a retry, the mission list or the game. Open stops time,
 * fills the dialog and picks the task or challenge list by the act's mode; Close undoes the pause
 * and the banner, and both RetryBtn and MissionListBtn go through it first. The recorder's values,
 * recordUpdated above all, must be set before Open, which turns them into the look of the record.
 */
#include "game/mission/ClearDialog.h"

#include "engine/core/ProgrammerError.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/foundation/LinkSettings.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ActManager.h"
#include "game/mission/ChallengeList_ClearDialog.h"
#include "game/mission/ClearDirection.h"
#include "game/mission/DoubleReward.h"
#include "game/mission/MissionDesc.h"
#include "game/mission/MissionListDialog.h"
#include "game/mission/TaskList_ClearDialog.h"
#include "game/services/AdManager.h"
#include "game/sound/BGMManager.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/UIinPlay.h"

namespace game {

void ClearDialog::Awake() {
    MissionDetail::Awake();
    engine::CheckRequired(*this,
                          completeLabel && rewardAmount && doubleReward && doubledTxt && actManager &&
                              thisTimeAmount && recordNewTxt && generalSE && bgmManager && shootTutorial &&
                              taskList && challengeList && missionDesc && uiInPlay && humanUIHolder &&
                              clearDirection && attackCtrlPlayer && missionListDialog && adManager && rateBtn,
                          "the parts of the clear dialog");
    // Kept because Open and DoubleReward recolour these texts, and a later normal clear needs the
    // original colours back.
    label_normal = completeLabel->color;
    color_rewardAmount = rewardAmount->color;
}

void ClearDialog::Open(int missionId) {
    shootTutorial->SetActive(false);
    TransMethod::StopTime();
    adManager->ShowBanner();
    MissionDetail::Open(missionId);
    const bool normal = ActManager::IsModeNormal();
    completeLabel->color = normal ? label_normal : label_challenge;
    if (normal) {
        taskList->Show(id);
        // The list of the other mode is hidden explicitly, as it may still be showing from an
        // earlier clear.
        challengeList->Hide();
    } else {
        challengeList->Show(id);
        taskList->Hide();
    }
    completeLabel->text = normal ? "MISSION PASSED" : "CHALLENGE PASSED";
    // Colour, figure and label are reset together, since DoubleReward may have changed all three
    // at the last clear.
    rewardAmount->color = color_rewardAmount;
    rewardAmount->text = std::to_string(md_info->reward);
    doubleReward->ShowBtn();
    doubledTxt->SetActive(false);
    ChangeRecordTxtLook();
    rateBtn->SetActive(TransMethod::MeetRateDialogClearCondition());
}

void ClearDialog::Close() {
    TransMethod::ResumeTime();
    gameObject().SetActive(false);
    clearDirection->Hide_FrontCam();
    humanUIHolder->SetActive(true);
    attackCtrlPlayer->UnAim();
    Invoke(
        "ResumeBGM", [this] { ResumeBGM(); }, interval_CloseToResumeBGM);
    adManager->HideBanner();
    CountInterPoint();
}

void ClearDialog::CountInterPoint() {
    // The flag is used up by one close: a video started from this dialog spares this close its
    // point, and the next one counts again.
    if (playedRewardVid) {
        playedRewardVid = false;
        return;
    }
    if (TransMethod::IsClearedMission(2)) {
        adManager->AddInterPointCount(AdManager::DEFAULT_THRESHOLD);
    }
}

void ClearDialog::SetThisTime(float time) {
    thisTimeAmount->text = ConvertTimeToTxt(time);
}

void ClearDialog::RetryBtn() {
    Close();
    // The state is set before Open, so the briefing already knows it was reached from here.
    missionDesc->SetState(MissionDesc::State::FromClearDialog);
    missionDesc->Open(id);
}

void ClearDialog::MissionListBtn() {
    Close();
    missionListDialog->Open();
}

void ClearDialog::RateBtn() {
    LinkSettings::Open("store");
}

void ClearDialog::DoubleReward() {
    rewardAmount->text = std::to_string(md_info->reward * 2);
    rewardAmount->color = color_doubledReward;
    doubledTxt->SetActive(true);
    // Only the second half is paid: for a reward of 500 the text shows 1000 while 500 is added
    // here.
    TransMethod::ChangeMoney(md_info->reward);
    uiInPlay->UpdateMoneyDisp();
    generalSE->Play(GeneralSE::DoubleReward);
}

void ClearDialog::ChangeCheckMarkColor(engine::GameObject& mark) const {
    if (auto* image = mark.GetComponent<engine::Image>()) {
        image->color = color_updatedCheckMark;
    }
}

void ClearDialog::ChangeRecordTxtLook() {
    // Both branches are written each time, so a record from an earlier run leaves no trace.
    recordNewTxt->SetActive(recordUpdated);
    recordAmount->color = recordUpdated ? color_updatedRecordAmount : engine::Color::white;
}

void ClearDialog::ResumeBGM() {
    bgmManager->UpdateBGM();
}

}  // namespace game
