#pragma once
// WeaponModelParam: the tunable values of one weapon model, loaded from "WeaponModel/" + the weapon's
// asset name (assets/WeaponModel/*.json) by the weapon templates. Poses are local to the bone the
// model hangs under (metres, Euler degrees); the model's own pose from its template is the hand pose.
//
//   {"bullet": "Bullet/Pistol", "muzzleFlash": "Effect/MuzzleFlash", "se_shot": "Audio/pistol",
//    "vol_shot": 0.8, "serialShotInterval": 0, "waitTime": 0, "recoilAmount": 0.3,
//    "handPos": [0, 0, 0.15], "handRot": [0, 0, 0], "backPos": [...], "backRot": [...],
//    "aimPos": [...], "aimRot": [...], "muzzle": [0, 0.05, 0.25], "size": [0.05, 0.12, 0.3],
//    "color": [0.2, 0.2, 0.2], "aimReach": 0.75, "supportGrip": [0, -0.05, -0.04]}
//
// Hand poses are local to the right hand bone, whose +z is the front of the hand: a gun lies along
// +z (the aiming hand turns it onto the target, so the gun is held forward unposed too); the bat's
// hand pose turns its +z down, so it hangs from the hand by its handle and lies along the arm when the
// swing raises the arm. "aimReach"
// (0..1, default 0.92) is the share of the arm's length the right hand reaches out while aiming;
// "supportGrip" (optional, local to the model) is where the left hand holds the aimed weapon.
//
// Melee models add "meleeDamage" (life per swing, > 0) and "hitBox"/"hitBoxSize" (the damage
// volume's centre and size, local to the model); the launcher adds "rocket" (the loaded rocket's
// local position).

#include <string>

#include "engine/core/JsonReader.h"
#include "engine/math/Vector3.h"

namespace game {

struct WeaponModelParam {
    /// Template paths of the projectile and the flash; empty for none.
    std::string bullet;
    std::string muzzleFlash;
    /// Clip path of the shot sound and its volume (0..1).
    std::string se_shot;
    float vol_shot = 1.0f;
    /// Seconds between serial shots (0: single fire only), seconds of the wait gauge, metres of rise.
    float serialShotInterval = 0.0f;
    float waitTime = 0.0f;
    float recoilAmount = 0.0f;
    engine::Vector3 handPos, handRot, backPos, backRot, aimPos, aimRot;
    /// Local position of the muzzle in the model.
    engine::Vector3 muzzle;
    /// Drawn box of the model (metres) and its colour (r, g, b in 0..1).
    engine::Vector3 size{0.05f, 0.1f, 0.3f};
    engine::Vector3 color{0.2f, 0.2f, 0.2f};
    /// Melee models: damage per swing and the damage volume (0 damage: no volume).
    float meleeDamage = 0.0f;
    engine::Vector3 hitBox, hitBoxSize;
    /// The launcher: local position of the loaded rocket.
    engine::Vector3 rocket;
    /// While aiming: how far the right hand reaches out (share of the arm, 0..1) and, when
    /// hasSupportGrip, where the left hand holds the model.
    float aimReach = 0.92f;
    bool hasSupportGrip = false;
    engine::Vector3 supportGrip;

    /// Every timing value must be >= 0 and the volume within 0..1; refused naming the field.
    void Read(const engine::JsonReader& r);
};

}  // namespace game
