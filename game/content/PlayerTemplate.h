#pragma once
// The player's template "Player": the figure on foot and its camera rig.
//
//   Player (tag "Player", layer "Player")   CharacterController, CharaSetter (type Player), CharaAnim,
//   |                                        EquipWeapon, AttackCtrlPlayer, PlayerStatus, AudioSource,
//   |                                        PlayerSE, PlayerController, PlayerCollision, RefHolder
//   +- CharaBody_City                        body 0, built by CharaSetter when the figure wakes, with
//   |                                        the stored character and colour (see BodyTemplates.h)
//   +- AimCamTarget                          where the aiming camera's ray starts
//   AimTarget (a root of its own)            the IK aim and look-at point, made by CharaSetter
//
//   CamParent_Player (a root of its own)     CamParent_Player: follows the figure, turns with the stick
//   +- CamPos_Normal, CamPos_Aim             camera anchors
//   +- PlayerCam (tag "MainCamera")          Camera, AudioListener, PlayerCam, ScopeMag
//
// Instantiate returns the figure; the rig is created beside it as a separate root, so turning the
// figure never turns the view. Values come from the data asset "Tunables/Player".
// The figure's layer "Player" (PLAYER_LAYER) is left out of the camera's obstruction mask.

#include "engine/core/GameObject.h"

namespace game {

class CamParent_Player;

/// Layer of the player's figure and its name.
inline constexpr int PLAYER_LAYER = 8;
inline constexpr const char* PLAYER_LAYER_NAME = "Player";

/// Registers the template "Player" (and names its layer). Called once per program by RegisterContent;
/// calling it again is harmless.
void RegisterPlayerTemplate();

/// The camera rig made with `player` by the template; null when there is none.
CamParent_Player* FindPlayerRig(engine::GameObject& player);

/// Connects the play HUD's controls to the player, finding them by object name under `hudRoot`:
/// "MoveStick" (movement), "CamStick" (camera), "SprintBtn" (held: sprint), "JumpBtn", "CrouchBtn"
/// (clicks) and "SniperSlider" (scope magnification), and the life bar (the HUD's LifeGauge) to the
/// player's status. A control that is missing is skipped with a warning. Call after instantiating
/// both, before the first frame.
void WirePlayerControls(engine::GameObject& player, engine::GameObject& hudRoot);

}  // namespace game
