#pragma once
// AttackCtrlFighter: a fighter's attack control, on the fighter's root beside its FighterCtrl. The
// fighter's state machine decides when to aim and when to shoot; this turns the figure toward the
// player while aiming, puts the aim point on the player's chest, fires one shot (with a short burst
// for automatic weapons) that alarms the NPCs around the fighter, and decides per shot whether it
// hits: a miss lands MISS_OFFSET to one side of the player.

#include "engine/math/Vector3.h"
#include "game/combat/AttackCtrl.h"
#include "game/combat/WeaponId.h"

namespace game {

class AttackCtrlFighter : public AttackCtrl {
  public:
    /// Height of the aim point above the player's feet (the chest), metres.
    static constexpr float AIM_HEIGHT = 1.25f;
    /// Sideways distance of a missed shot from the aim point, metres (in the fighter's right axis).
    static constexpr float MISS_OFFSET = 0.8f;
    /// Rise of a shot raised to head height, metres (in the fighter's up axis).
    static constexpr float HEAD_RAISE = 0.4f;
    /// One in HEAD_SHOT_ODDS shots that are not missed to the left is raised to head height.
    static constexpr int HEAD_SHOT_ODDS = 12;
    /// Half-angle of the cone in front of the fighter inside which it does not turn, degrees.
    static constexpr float TURN_CONE = 50.0f;
    /// Rate of the turn toward the player outside the cone (slerp factor per second).
    static constexpr float TURN_RATE = 3.0f;
    /// A weapon with a burst and its length range, seconds (uniform, plus BURST_PAD).
    struct Burst {
        int weaponId;
        float min;
        float max;
    };
    static constexpr Burst BURSTS[] = {
        {WeaponId::SMG, 0.8f, 1.2f},
        {WeaponId::Assault, 0.15f, 1.05f},
    };
    static constexpr float BURST_PAD = 0.01f;

    /// Hit chance of each shot in percent (0 never hits, 99 always); set by InitFighter.
    int accuracy = 50;

    /// Raises the weapon (when not already aiming).
    void Aim();
    /// Lowers the weapon (when aiming).
    void UnAim();
    /// One shot at GetImapactPoint_First, the notice sphere around the fighter, and for a weapon with
    /// serial fire a burst that FinishSerialShoot ends (BurstLength seconds later).
    void Attack();
    /// Ends serial fire.
    void FinishSerialShoot();
    /// Seconds of the burst after the first shot for weapon `id`: uniform in its BURSTS range plus
    /// BURST_PAD; 0 for a weapon without a burst.
    static float BurstLength(int id);

    /// The player's position raised by AIM_HEIGHT (the fighter's own position without a player).
    engine::Vector3 GetAimTargetPos() override;
    /// The aim IK target's position, moved MISS_OFFSET right or left on a miss; a shot not missed to
    /// the left is raised HEAD_RAISE one time in HEAD_SHOT_ODDS.
    engine::Vector3 GetImapactPoint_First() override;
    /// Drawn anew like the first shot, for every serial shot.
    engine::Vector3 GetImapactPoint_Serial() override;

  protected:
    /// AttackCtrl's look-ups; the fighter's EquipWeapon and CharaCtrl are required.
    void Awake() override;
    /// While aiming: turns toward the player when the player is outside the TURN_CONE.
    void Update() override;

  private:
    engine::Vector3 AimIKTargetPos();
};

}  // namespace game
