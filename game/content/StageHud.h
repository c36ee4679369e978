#pragma once
// The play HUD's stage controls: the context action button ("ActionBtn", label "ActionBtnLabel").

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class ActionBtn;
class AssetContainer;

struct StageHud {
    engine::Ref<ActionBtn> actionBtn;  // hidden until a spot offers it
};

/// Builds the stage controls into the on-foot HUD area `human`.
StageHud BuildStageHud(engine::Transform& human);
/// Connects the action button to the player's figure and the scene's single instances.
void WireStageHud(const StageHud& stage, engine::GameObject& player, AssetContainer& container);

}  // namespace game
