#pragma once
// The play scene's cars: the parked cars at the city's car spots, the traffic template the car
// waypoints use, and the driving rig:
//
//   CarUI (under the HUD's "SafeArea", hidden)   AccelBtn, BrakeBtn (held: the pedals), GetOutBtn,
//                                                SteerStick (the walking stick's stand-in)
//   PlayerCarController (tag "PlayerVehicleHolder", layer "DrivenVehicle", hidden)
//                                                CharacterController, PlayerCarController
//   CamParent_Vehicle (hidden)                   CamParent_Vehicle
//   +- VehicleCam (tag "MainCamera")             Camera, AudioListener
//   ControlSwitch                                ControlSwitch, wired to the player, both rigs and the
//                                                HUD's "HumanUI" / "CarUI" and "MoveStick" / "SteerStick"

#include "engine/core/GameObject.h"

namespace game {

class AssetContainer;
struct CityLayout;

/// One FreeCarGenerator per parked-car spot of `city` (each builds its car as the scene wakes), and
/// the traffic holder template in `container`.
void BuildCityCars(const CityLayout& city, AssetContainer& container);

/// Builds the driving HUD into `hudRoot` and the driving rig for `player`, and stores the switch and
/// the vehicle camera in `container` and the player's RefHolder. Call after the player and the HUD
/// exist, before the scene wakes.
void BuildVehicleRig(engine::GameObject& player, engine::GameObject& hudRoot, AssetContainer& container);

}  // namespace game
