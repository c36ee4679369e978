#pragma once
// The play HUD's stage controls and panels:
//   "ActionBtn"      the context action button (label "ActionBtnLabel"), hidden until a spot offers it
//   "ClockTxt"       the clock "hh:mm", top centre
//   "MedCostTxt"     the medical cost paid, shown after waking at the hospital
//   "GameOverDialog" outside a mission, with "ContinueBtn"; "ActGameOverDialog" inside one, with
//                    "RetryBtn" and "QuitBtn" (both hidden until a game over)
//   "Blackout"       the black panel over everything that ends a night's sleep (hidden)
//   "LoadingPanel"   shown while the play scene hands over to another scene (hidden)
// The on-foot controls go under the HUD's "HumanUI" group, which the game over hides; the clock
// and the cost under the safe area; the dialogs on their own canvas above the HUD ("GameOverCanvas").

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Text;
}

namespace game {

class ActionBtn;
class ActManager;
class AssetContainer;

struct StageHud {
    engine::Ref<ActionBtn> actionBtn;
    engine::Ref<engine::Text> clockTxt;
    engine::Ref<engine::Text> medCostTxt;
    engine::Ref<engine::GameObject> humanUI;
    engine::Ref<engine::GameObject> goDialog_general;
    engine::Ref<engine::GameObject> goDialog_mission;
    engine::Ref<engine::GameObject> blackout;
    engine::Ref<engine::GameObject> loadingPanel;
};

/// Builds the stage controls into the HUD's safe area `area` and its on-foot group `human`.
StageHud BuildStageHud(engine::Transform& area, engine::Transform& human);
/// Connects the action button to the player's figure and the scene's single instances, and the
/// dialogs' buttons to the stage (continue) and the missions (retry, quit).
void WireStageHud(const StageHud& stage, engine::GameObject& player, AssetContainer& container);
void WireGameOverDialogs(const StageHud& stage, AssetContainer& container, ActManager& actManager);

}  // namespace game
