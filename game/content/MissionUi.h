#pragma once
// The mission screens of the play scene: the HUD's mission button and mission line (goal, info
// button), the mission list, the briefing, the challenge dialog, the clear dialog, the shooting
// tutorial's overlay over the real controls, and the mission cameras (clear shots, briefing views).
// Control names: "MissionBtn", "MissionItem_<id>", "StartBtn", "ReturnBtn", "CloseBtn", "MissionQuitBtn",
// "MissionInfoBtn", "MissionListCloseBtn", "ChallengeBtn", "ChallengePlayBtn_<type>",
// "ChallengeCloseBtn", "ClearRetryBtn", "ClearMissionListBtn", "ClearCloseBtn", "ClearRateBtn",
// "DoubleRewardBtn", "TutorialNextBtn"; texts "GoalTxt", "RequestTxt", "CompleteTxt", "ThisTimeTxt".

#include "engine/core/GameObject.h"

namespace game {

class ActGenerator;
class ActManager;
class ActResult;
class AssetContainer;
class ChallengeManager;
class MissionPointHolder;

struct MissionUiContext {
    ActManager& manager;
    ActGenerator& generator;
    ActResult& result;
    ChallengeManager& challenges;
    MissionPointHolder& points;
    AssetContainer& container;
    engine::GameObject& player;
    /// The play HUD's canvas ("PlayUI").
    engine::GameObject& hudRoot;
};

/// Builds the screens and cameras and wires them to the mission controller.
void BuildMissionUi(const MissionUiContext& c);

}  // namespace game
