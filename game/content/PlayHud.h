#pragma once
// The play scene's HUD: a screen-space canvas with the life bar, the money figure, the toast area,
// both sticks, the sprint / jump / crouch buttons, the sniper zoom slider and scope overlay, and a
// separate top canvas with the fade cover. Object names are the contract with the player's controls,
// the headless scripts and the front end: "MoveStick", "CamStick", "SprintBtn", "JumpBtn",
// "CrouchBtn", "SniperSlider", "LifeBar", "MoneyTxt", "SafeArea", "TransitScreen".
//
// Every control is held by an anchor of the safe area (UiKit::Anchored), so the layout holds at any
// aspect. A HUD part built elsewhere is placed the same way and called from BuildPlayHud; the HUD
// layout test then checks it against every other control at each aspect.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/content/StageHud.h"

namespace game {

class LifeGauge;
class TransitScreen;
class UIinPlay;

/// Template path of the toast the HUD shows.
inline constexpr const char* kToastTemplatePath = "UI/Toast";

struct PlayHud {
    engine::Ref<engine::GameObject> root;  // the HUD canvas ("PlayUI")
    engine::Ref<UIinPlay> uiInPlay;
    engine::Ref<LifeGauge> lifeGauge;
    engine::Ref<TransitScreen> cover;  // on its own canvas above the HUD, active (fading out)
    StageHud stage;
};

/// Registers the toast template (once per program; RegisterContent calls it).
void RegisterToastTemplate();
/// Builds the HUD into the current scene.
PlayHud BuildPlayHud();

}  // namespace game
