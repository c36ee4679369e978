#pragma once
// MissionDesc: the briefing. Opened from the mission list (the requestor stands at the mission point
// where the mission will take place, the world moves behind it), from the mission HUD during a
// mission (to read it again or quit; the game stands still) and from the clear dialog's retry.
// Its start button stages the mission in normal mode. The banner shows while it is open (from the
// list it stays from the list) and hides when it closes back to play.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/mission/MissionDetail.h"

namespace game {

class ActGenerator;
class AdManager;
class ChallengeBtn;
class DescImg;
class MissionListDialog;
class TaskList;

class MissionDesc : public MissionDetail {
  public:
    enum class State { FromList = 0, FromInfo = 1, FromClearDialog = 2 };

    State state = State::FromList;
    /// The requestor's words.
    engine::Ref<engine::Text> request;
    engine::Ref<MissionListDialog> missionList;
    engine::Ref<ActGenerator> actGenerator;
    /// The play HUD, hidden behind the briefing.
    engine::Ref<engine::GameObject> playUIHolder;
    engine::Ref<engine::GameObject> returnBtn;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> startBtn;
    engine::Ref<engine::GameObject> quitBtn;
    /// The player's object, hidden while the requestor is shown.
    engine::Ref<engine::GameObject> player;
    engine::Ref<DescImg> descImg;
    engine::Ref<engine::GameObject> specificDescCam;
    engine::Ref<ChallengeBtn> challengeBtn;
    engine::Ref<TaskList> taskList;
    engine::Ref<AdManager> adManager;

    void SetState(State s) { state = s; }
    void Open(int missionId) override;
    using MissionDetail::Open;
    /// Hides the player and ends its aim and sprint.
    void HidePlayer();
    /// Hides the briefing and its requestor and gives back the HUD and the player as they were.
    void CommonClose();
    /// The return button: back to the list, time stopped.
    void Return();
    /// The close button (and the first step of starting): back to play at normal speed.
    void Exit();
    /// The start button: stages the mission in normal mode.
    void StartBtn();

  protected:
    void Awake() override;

  private:
    /// Whether the player's figure was shown when the briefing opened (it is hidden while he drives),
    /// so closing the briefing gives back that state.
    bool playerShownAtOpen_ = true;
};

}  // namespace game
