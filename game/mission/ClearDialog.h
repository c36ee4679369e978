#pragma once
// ClearDialog: the dialog that ends a clear: the headline, the reward (and its doubling), this run's
// time against the best time, the task marks after a normal run or the challenge marks after a
// challenge run. The game stands still while it is open, with the banner shown. Closing it counts an
// interstitial point towards the threshold 4 once mission 2 is cleared, unless a rewarded video was
// started from it. Its rate button shows while the rating condition holds (mission 3 or 4 cleared).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/mission/MissionDetail.h"

namespace game {

class ActManager;
class AdManager;
class AttackCtrlPlayer;
class BGMManager;
class ChallengeList_ClearDialog;
class ClearDirection;
class DoubleReward;
class GeneralSE;
class MissionDesc;
class MissionListDialog;
class TaskList_ClearDialog;
class UIinPlay;

class ClearDialog : public MissionDetail {
  public:
    engine::Ref<engine::Text> completeLabel;
    /// Headline colour in normal mode (taken from completeLabel at set-up) and in challenge mode.
    engine::Color label_normal = engine::Color::white;
    engine::Color label_challenge{1.0f, 0.55f, 0.1f, 1.0f};
    engine::Ref<engine::Text> rewardAmount;
    /// Normal colour of the reward figure (taken from rewardAmount at set-up).
    engine::Color color_rewardAmount = engine::Color::white;
    engine::Color color_doubledReward{0.3f, 0.9f, 0.3f, 1.0f};
    engine::Ref<game::DoubleReward> doubleReward;
    engine::Ref<engine::GameObject> doubledTxt;
    bool playedRewardVid = false;
    engine::Ref<ActManager> actManager;
    engine::Ref<engine::Text> thisTimeAmount;
    engine::Color color_updatedCheckMark{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color color_updatedRecordAmount{1.0f, 0.85f, 0.2f, 1.0f};
    /// The run set a new record (set by the result recorder).
    bool recordUpdated = false;
    engine::Ref<engine::GameObject> recordNewTxt;
    engine::Ref<GeneralSE> generalSE;
    engine::Ref<BGMManager> bgmManager;
    /// The shooting tutorial's overlay, hidden when the dialog opens.
    engine::Ref<engine::GameObject> shootTutorial;
    engine::Ref<TaskList_ClearDialog> taskList;
    engine::Ref<ChallengeList_ClearDialog> challengeList;
    bool completed = false;
    engine::Ref<MissionDesc> missionDesc;
    engine::Ref<UIinPlay> uiInPlay;
    engine::Ref<engine::GameObject> humanUIHolder;
    engine::Ref<ClearDirection> clearDirection;
    engine::Ref<AttackCtrlPlayer> attackCtrlPlayer;
    engine::Ref<MissionListDialog> missionListDialog;
    engine::Ref<AdManager> adManager;
    /// The rate button ("ClearRateBtn"); its action is RateBtn.
    engine::Ref<engine::GameObject> rateBtn;
    /// Seconds from closing the dialog to the music starting again.
    float interval_CloseToResumeBGM = 1.0f;

    void Open(int missionId) override;
    using MissionDetail::Open;
    void Close() override;
    void SetThisTime(float time);
    void SetCompleteState(bool state) { completed = state; }
    /// Closes and opens the briefing of the same mission for another run.
    void RetryBtn();
    /// Closes and opens the mission list.
    void MissionListBtn();
    /// Opens the game's store page.
    void RateBtn();
    /// Pays the reward once more and shows it doubled.
    void DoubleReward();
    void PlayedRewardVid() { playedRewardVid = true; }
    void ChangeCheckMarkColor(engine::GameObject& mark) const;
    void ChangeRecordTxtLook();
    void ResumeBGM();

  protected:
    void Awake() override;

  private:
    /// The interstitial step of closing (see the class comment).
    void CountInterPoint();
};

}  // namespace game
