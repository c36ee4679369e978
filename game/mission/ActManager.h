#pragma once
// ActManager: runs a staged mission from its start to its clear or failure. It holds the mission
// state and mode that the whole game consults (class-wide, so the mode survives the reload of a
// retry), counts the clear reports of the targets, and leaves a mission through retry and quit.
// One per play scene, on the mission controller beside ActGenerator.
//
// State: None -> StartAct -> Act -> (required reports) Act with onClear -> DispClearDialog -> None;
// Act -> the player's death (flag GameOver) -> GameOver. Every play-scene set-up starts at None.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/ObjStatus.h"
#include "game/mission/Mission.h"

namespace game {

class ActResult;
class BGMManager;
class ChallengeManager;
class ClearDialog;
class ClearDirection;
class MissionBtn;
class MissionDesc;
class StageGenerator;
class StageManager;
class Tutorial_Shoot;
class UIinPlay;

class ActManager : public Mission {
  public:
    enum class State {
        None = 0,
        Act = 1,       ///< a mission runs, its clear sequence included
        GameOver = 2,  ///< the player died during the mission
    };
    enum class Mode {
        Normal = 0,
        Challenge = 1,  ///< a weapon challenge
    };

    /// Class-wide; None for every new runtime and at every play-scene set-up.
    static State state;
    /// Class-wide; written by whoever starts a mission, never reset by a scene load.
    static Mode mode;

    /// From the detected clear until the clear dialog opens.
    bool onClear = false;
    engine::Ref<ActResult> actResult;
    /// Id of the running (or last run) mission.
    int currentID = 0;
    int clearFlagCount_present = 0;
    /// Set by staging from MD_Act::clearFlagCount.
    int clearFlagCount_required = 0;
    /// The mission HUD (goal line, info button).
    engine::Ref<engine::GameObject> actUIHolder;
    engine::Ref<ClearDialog> clearDialog;
    engine::Ref<MissionDesc> missionDesc;
    /// The HUD's mission-list button.
    engine::Ref<MissionBtn> missionBtn;
    engine::Ref<StageManager> stageManager;
    /// The stage's generator (found in the scene at set-up when the scene left it unset).
    engine::Ref<StageGenerator> stageGenerator;
    engine::Ref<Tutorial_Shoot> tutorial_Shoot;
    engine::Ref<ChallengeManager> challengeManager;
    engine::Ref<ClearDirection> clearDirection;
    engine::Ref<UIinPlay> uiInPlay;
    engine::Ref<BGMManager> bgmManager;
    /// Where the target that completed the count stood.
    engine::Vector3 lastTargetPos;

    static bool IsOnAct() { return state == State::Act; }
    static bool IsModeNormal() { return mode == Mode::Normal; }
    bool IsOnClear() const { return onClear; }
    /// Missions 0, 1 and 9 are not battles; every other id is.
    bool IsBattleMission() const;

    /// Begins the run of mission `id` (called by staging).
    void StartAct(int id);
    /// The shooting lesson, on mission 0 until its first clear.
    void DispTutorial();
    /// Counts a report, ignored unless a mission runs: Clear adds one and clears when the count
    /// equals the required number; GameOver fails the mission; None does nothing.
    void ReceiveFlag(ObjStatus::Flag flag, const engine::Vector3& pos);
    /// While a mission runs, the no-damage task is lost.
    void PlayerDamaged();
    /// A clear-flagged target died `distance` metres from where the player attacked it.
    void ReceiveDistanceBetweenDeadandPlayer(float distance);
    /// The mission failed: state GameOver, mission HUD hidden, the stage's OnAct game over.
    void GameOver();
    /// Stores the results, pays the reward, removes the target markers and shows the clear.
    void Clear();
    /// Ends the clear sequence: the clear dialog opens, the mission-list button is back, the money
    /// display refreshed, a challenge's weapon lock lifted, and the state is None.
    void DispClearDialog();
    /// The mission HUD's info button: the briefing of the running mission.
    void MissionInfoBtn();
    /// Restages the same mission, in the same mode at the same point, after a reload of the play scene.
    void Retry();
    /// Leaves the mission: normal speed, the player back at the mission's start point after a
    /// reload of the play scene. Nothing is stored.
    void Quit();

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;
};

}  // namespace game
