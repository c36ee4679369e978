#pragma once
// EquipWeapon: the weapon a figure holds, on the root of every armed figure (the player and each
// fighter). It creates the held weapon's model from the weapon list, carries it on the back or in
// the right hand, raises it when the figure aims and drives the body's IK toward the aim point with
// a small recoil, fires single and serial shots as bullets from the muzzle, throws grenades, and
// takes one unit of the player's ammunition ("Ammo?tag=" + id in the save store) per shot or throw.
// Fighters never run out. There is no magazine: the wait gauge after slow weapons replaces
// reloading.
//
// Weapons are named by their ids (WeaponId); the differences between weapons are one table in the
// source.
//
// Carry places: the assault rifle, shotgun and launcher go on the back of back-carriers (the player
// and Walker fighters) and in the hand of anyone else; the sniper rifle always on the back; every
// other weapon in the hand. Aiming holds the launcher on the shoulder (the back bone) and every
// other weapon in the right hand. "Back" is the second spine bone of the IK rig (its chest bone).
//
// Serial fire runs from SerialShoot_Start until SerialShoot_End: the attack button's release, the
// end of a fighter's burst, any hit on the figure, or the player's stock running out.

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/WeaponId.h"

namespace engine {
class FullBodyIK;
}

namespace game {

class AttackCtrl;
class CharaAnim;
class CharaBody;
class CharaSE;
class WeaponManager;
class WeaponModel;

class EquipWeapon : public engine::Behaviour {
  public:
    /// Range of a thrown grenade from the figure, metres: farther aim points are pulled in to it.
    static constexpr float GRENADE_RANGE = 15.0f;
    /// Rate of the IK weight and aim-target interpolation, per second.
    static constexpr float AIM_LERP_RATE = 10.0f;

    /// Set on the player's figure.
    bool isPlayer = false;
    /// Fighters of the Walker type carry long guns on the back like the player; set by the
    /// fighter's set-up before this component starts.
    bool walkerFighter = false;
    /// Called by a fighter's equip routine once its weapon is in place (the fighter controller
    /// goes straight from notice to attack when it starts noticed). May be empty.
    std::function<void()> onFighterEquipped;
    /// The held weapon id. Fighters start with the id of their parameters.
    int equipingId = WeaponId::BareHands;
    /// Taken from the figure at set-up (required).
    engine::Ref<CharaAnim> charaAnim;
    /// The body's IK rig and its presets; set by the appearance builder when the body is made.
    engine::Ref<engine::FullBodyIK> ik;
    engine::Ref<CharaBody> charaBody;
    /// The current weapon model and its component; none for bare hands.
    engine::Ref<engine::GameObject> weaponModel;
    engine::Ref<WeaponModel> weaponModelScript;
    /// The figure's attack control: the aim point and the impact points (taken at set-up; required).
    engine::Ref<AttackCtrl> attackCtrl;
    /// Copied from the model: seconds between serial shots (0: no serial fire).
    float serialShotInterval = 0.0f;
    bool serialShooting = false;
    /// Seconds since the last serial shot.
    float elapsedTime = 0.0f;
    /// The scene's weapon list (from the asset container, or the scene's single WeaponManager).
    engine::Ref<WeaponManager> weaponManager;
    /// The figure is aiming (set by the attack controls; read by cameras, senses and the HUD).
    bool aiming = false;
    /// A melee move or bomb placing is under way (read by NPC senses).
    bool meleeAttacking = false;
    /// The aim point is rising after a shot.
    bool recoiling = false;
    /// Copied from the model: metres the aim point rises per shot.
    float recoilAmount = 0.0f;
    /// Recoil movement, metres per second (set on the figure).
    float recoilSpeed = 2.0f;
    /// Current recoil height, metres.
    float recoilCurrent = 0.0f;
    /// Shot sounds (taken from the figure at set-up; required).
    engine::Ref<CharaSE> charaSE;
    /// The player's weapon button, told the new count after every unit taken
    /// (WeaponSelectBtn.UpdateAmmoDisp). Wired by the play scene; may be empty.
    std::function<void(int ammo)> weaponSelectBtn;
    /// Current IK position weight, 0..1.
    float weight = 0.0f;

    /// Replaces the model by that of weapon `id` (none for 0) and chooses its carry place. The old
    /// model is destroyed at the end of the frame.
    void SetWeapon(int id);
    /// Parents the model (keeping its local pose values) to its carry place and applies the pose.
    void Equip();
    /// Raises the weapon: IK target to the aim point, the aim trigger, the model to the hand (the
    /// launcher to the shoulder), the launcher's and the SMG's hand IK presets.
    void Aim();
    /// Lowers the weapon: hand IK off, "UnAim", the carried pose, aim and look-at weights 0.
    void UnAim();
    /// One shot toward `impactPoint` (world): spends a unit, creates the bullet from the muzzle (the
    /// sniper rifle's at the point itself, its path still starting at the muzzle), the flash and the
    /// sound; the player's aim recoils. Holding the grenade, the shot is GenerateGrenade.
    void SingleShot(const engine::Vector3& impactPoint);
    /// Starts serial fire when the weapon has it.
    void SerialShoot_Start();
    /// serialShooting false and elapsedTime 0.
    void SerialShoot_End();
    /// Takes one unit of the player's stock of the held weapon and tells the weapon button. At 0 it
    /// ends serial fire and answers false. Fighters: nothing taken, always true.
    bool DecreaseAmmo();
    /// Throws a grenade toward `impactPoint`, pulled in to GRENADE_RANGE from the figure. The player
    /// throws nothing when the stock is already empty.
    void GenerateGrenade(const engine::Vector3& impactPoint);
    /// For the player holding the grenade: hides the model once the stock is 0.
    void HideWeaponBody();
    /// The player and Walker fighters.
    bool IsBackEquipChara() const;
    /// meleeAttacking true now and false after `dur` seconds.
    void MeleeAttack_Start(float dur);
    void MeleeAttack_End();

    /// The right-hand bone and the back bone of the IK rig; the figure's root when the rig is unset.
    engine::Transform& RightHand() const;
    engine::Transform& BackBone() const;

    void Inspect(engine::Inspector& out) const override;

  protected:
    /// Takes the references; a fighter starts its equip routine.
    void Start() override;
    /// Serial fire, then (while aiming) the IK weights, the recoil and the aim target.
    void Update() override;

  private:
    engine::Routine EquipRoutine();
    bool CarriedOnBack(int id) const;
    void UpdateAimIK(float dt);
    void UpdateRecoil(float dt);
    engine::Vector3 AimPoint() const;
    void LaunchBullet(const engine::Vector3& impactPoint);
};

}  // namespace game
