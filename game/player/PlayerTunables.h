#pragma once
// PlayerTunables: the tunable values of the player's figure and its camera rig, read from the data
// asset "Tunables/Player" (assets/Tunables/Player.json) by the player template:
//
//   { "speed": 4.0, "crouchSpeedLimit": 1.6, "jumpSpeed": 8.0, "gravity": 20.0, "sprintSpeed": 8.0,
//     "capsuleHeight": 1.8, "capsuleRadius": 0.35,
//     "minAngle": -40.0, "maxAngle": 60.0, "speed_v": 90.0, "speed_h": 150.0, "recoilSpeed": 12.0,
//     "rayOffsetY": 1.5, "camPos_Normal": [0, 1.9, -4.2], "camPos_Aim": [0.6, 1.6, -1.6],
//     "aimCamTarget": [0.5, 1.5, 0], "scopeFovLowest": 15.0, "scopeFovHighest": 3.0 }
//
// Every field is required; values out of their range are refused with the file and the field.

#include "engine/core/JsonReader.h"
#include "engine/math/Vector3.h"

namespace game {

struct PlayerTunables {
    // --- Movement (m/s, m/s²; all > 0) ---
    float speed = 4.0f;             ///< walking speed at full stick deflection
    float crouchSpeedLimit = 1.6f;  ///< speed at full deflection while crouching
    float jumpSpeed = 8.0f;         ///< upward speed of a jump
    float gravity = 20.0f;          ///< downward acceleration
    float sprintSpeed = 8.0f;       ///< speed while sprinting

    // --- Standing capsule (metres; height > 2 × radius > 0) ---
    float capsuleHeight = 1.8f;
    float capsuleRadius = 0.35f;

    // --- Camera rig ---
    float minAngle = -40.0f;  ///< pitch limits, degrees in -89..89, min < max (positive looks down)
    float maxAngle = 60.0f;
    float speed_v = 90.0f;      ///< pitch speed at full deflection, degrees per second (> 0)
    float speed_h = 150.0f;     ///< yaw speed at full deflection, degrees per second (> 0)
    float recoilSpeed = 12.0f;  ///< interpolation rate of the sniper kick, per second (> 0)
    float rayOffsetY = 1.5f;    ///< start of the camera's obstruction ray above the feet, metres (>= 0)
    /// Camera anchors relative to the pivot (at the feet, turned with the view), metres.
    engine::Vector3 camPos_Normal{0.0f, 1.9f, -4.2f};
    engine::Vector3 camPos_Aim{0.6f, 1.6f, -1.6f};
    /// The point on the figure the aiming camera looks past, relative to the figure, metres.
    engine::Vector3 aimCamTarget{0.5f, 1.5f, 0.0f};

    // --- Scope (degrees, 1..60; lowest magnification has the wider view) ---
    float scopeFovLowest = 15.0f;
    float scopeFovHighest = 3.0f;

    void Read(const engine::JsonReader& r);
};

}  // namespace game
