#pragma once
// The cars, from the data asset "Tunables/Cars" (CarTunables below):
//
//   "Cars/CarMedium", "Cars/Truck"     a car body, Free as built:
//   CarMedium (tag "VehicleBody", layer "Vehicle")   CarBody, VehicleStatus, CarSE, AudioSource
//   |                                                (engine hum), solid BoxColliders
//   +- Shell                            VehicleAppear: the painted boxes below it
//   +- Glass/Lights/Trim boxes, Wheel_* (a tyre and a hub bar, spun about x), FrontWheelParent_*
//   +- SitPos, LeftHandPos, RightHandPos, GetOutPos, GetOffDetectRayStart (facing out of the door)
//   +- GetInCol (trigger, ActionObj_GetIn), Ceiling (trigger tagged "CarCeiling", layer
//   |  "VehicleTrigger"), FrontDetect (VehicleFrontDetect), Damager (DamagerVehicle), DyingFirePos
//   "Cars/DeadBody_CarMedium", "Cars/DeadBody_Truck"   the wrecks (tag "DeadVehicle"): a dark body
//                                       with its loose parts and fire, VehicleBody_Dead
//   "Cars/NPCarHolder" (layer "Vehicle")   the traffic holder: kinematic Rigidbody, NPCarGenerator
//   +- WaypointReach                    (Random), NPCarController; a small trigger sphere (layer
//                                       "VehicleReach") that reaches the waypoints
//   "CharaVehicle/CharaVehicle_City"    the driver figure: CharaInVehicle over a "City" body whose
//                                       colliders are off
//   "Effect/CarSmoke", "Effect/DyingFire"   a hit's smoke puff and the fire of a badly damaged car
//
// Layers: the car bodies' solid colliders are on VEHICLE_LAYER, their sensors and roofs on
// VEHICLE_TRIGGER_LAYER and their damagers on VEHICLE_DAMAGER_LAYER, none of which meets the waypoint
// volumes: only the holder's WaypointReach sphere reaches a waypoint, so traffic turns at the waypoint
// itself, not at its bumper. The sphere's layer VEHICLE_REACH_LAYER meets nothing but the waypoints,
// so it is not tested against the streets it rolls over, and no damager, punch, thrown item or sense
// volume takes it for something solid. A damager never meets the bodies of parked and traffic cars
// (traffic crossing at a junction does not wreck itself); it hurts people and the car the player
// drives.

#include "engine/core/JsonReader.h"
#include "engine/math/Vector3.h"

namespace game {

inline constexpr int VEHICLE_LAYER = 16;
inline constexpr const char* VEHICLE_LAYER_NAME = "Vehicle";
inline constexpr int VEHICLE_TRIGGER_LAYER = 14;
inline constexpr const char* VEHICLE_TRIGGER_LAYER_NAME = "VehicleTrigger";
inline constexpr int VEHICLE_DAMAGER_LAYER = 17;
inline constexpr const char* VEHICLE_DAMAGER_LAYER_NAME = "VehicleDamager";
inline constexpr int VEHICLE_REACH_LAYER = 18;
inline constexpr const char* VEHICLE_REACH_LAYER_NAME = "VehicleReach";

/// Path of the traffic holder template.
inline constexpr const char* NPCAR_HOLDER_TEMPLATE = "Cars/NPCarHolder";

/// Values of the driving that are not per car ("Tunables/Cars" "driving", "camera", "traffic").
struct DrivingTunables {
    float accelSpeed = 500.0f;      // drive units per second
    int reversePower = 3;           // multiplier, >= 1
    float wheelSpeedFactor = 2.7f;  // degrees per second per drive unit
    float capsuleRadius = 1.0f;     // m
    float capsuleHeight = 2.0f;     // m
    float maxVol_drive_Player = 0.8f;
    float maxVol_drive_NPC = 0.35f;
    float minAngle = -10.0f, maxAngle = 45.0f;  // camera pitch limits, degrees
    float speed_v = 90.0f, speed_h = 150.0f;    // camera turn speeds, degrees per second
    engine::Vector3 cameraOffset{0.0f, 3.4f, -9.5f};
    float cameraPitch = 10.0f;  // degrees down
    float speed_rot = 2.0f;     // traffic heading slerp factor per second
};

/// Registers the templates above (once per program; RegisterContent calls it).
void RegisterCarTemplates();
/// The driving values of "Tunables/Cars" (the built-in values, logged, when it does not load).
const DrivingTunables& LoadDrivingTunables();

}  // namespace game
