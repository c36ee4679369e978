#pragma once
// AttackCtrlPlayer: the player's attack control, on the player's figure. It turns the combat buttons
// into actions: the aim toggle, the attack button (press and release; the key "a" is a second
// one), the bomb-placing button. Shots land where a ray from the player camera through the on-screen
// crosshair hits; the crosshair turns red over an enemy-like object in the weapon's reach; slow
// weapons show the wait gauge after a shot; the sniper rifle looks through the scope; bare hands
// punch, the bat swings, grenades leave the hand 0.4 s after the press and bombs are placed 0.75 s
// after it.
//
// Everything that must end aiming goes through UnAim or CancelAim, so the scope, the movement stick,
// the crosshair and the item buttons come back together. Nothing here refuses a shot while the wait
// gauge runs: the gauge covers the attack button on the HUD.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/combat/AttackCtrl.h"

namespace engine {
class Camera;
class Image;
class Joystick;
class Transform;
}  // namespace engine

namespace game {

class C4Manager;
class CamParent_Player;
class GeneralSE;
class MeleeCol;
class PlayerItem;
class ScopeMag;
class UIinPlay;

class AttackCtrlPlayer : public AttackCtrl {
  public:
    /// Metres along the crosshair ray of the IK aim target.
    static constexpr float DISTANCE_AimTarget = 10.0f;
    /// Metres along the crosshair ray of a shot that hits nothing.
    static constexpr float MISS_DISTANCE = 20.0f;
    /// Seconds after the aim press at which the crosshair appears.
    static constexpr float CROSSHAIR_DELAY = 0.02f;
    /// Seconds from the throw trigger to the grenade leaving the hand, and from the put-down trigger
    /// to the bomb on the ground.
    static constexpr float GRENADE_DELAY = 0.4f;
    static constexpr float C4_DELAY = 0.75f;
    /// Seconds NPC senses treat the placing of a bomb as an attack.
    static constexpr float C4_MELEE_DURATION = 0.2f;
    /// Half-widths of a serial shot's scatter at the target, metres: the SMG's and every other's.
    static constexpr float DIVERGENCE_SMG = 0.6f;
    static constexpr float DIVERGENCE = 0.5f;

    // --- Set by the scene (all may be none; a missing part is skipped) ---
    /// The crosshair on the HUD; its screen position is the aim point.
    engine::Ref<engine::GameObject> crosshair;
    /// The crosshair picture, tinted white or red.
    engine::Ref<engine::Image> crosshairImg;
    /// The player camera.
    engine::Ref<engine::Camera> playerCam;
    /// The wait gauge is running; seconds since it started.
    bool waiting = false;
    float elapsedTime = 0.0f;
    /// The wait gauge; its fill shows the time left.
    engine::Ref<engine::Image> waitGauge;
    /// Seconds of the current wait, from the weapon model.
    float waitTime = 0.0f;
    /// The attack button.
    engine::Ref<engine::GameObject> attackBtn;
    /// The fist's damager, looked up on the first punch.
    engine::Ref<MeleeCol> meleeCol;
    engine::Ref<CamParent_Player> camParent;
    engine::Ref<ScopeMag> scopeMag;
    engine::Ref<UIinPlay> uiInPlay;
    /// Aiming through the sniper scope (read by the camera rig, the HUD flash, the recovery offer).
    bool sniperAiming = false;
    /// The movement stick on foot, off while looking through the scope.
    engine::Ref<engine::Joystick> humanLstick;
    /// The life-recovery offer, withdrawn when the scope comes up (RecoverBtn.CloseObjs).
    std::function<void()> recoverBtn;
    /// The shooting tutorial, told of every aim and attack press (Tutorial_Shoot.Tutorial_AimBtn and
    /// Tutorial_AttackBtn).
    std::function<void()> tutorial_AimBtn;
    std::function<void()> tutorial_AttackBtn;
    /// The carried-item buttons.
    engine::Ref<PlayerItem> playerItem;
    /// The placed remote bombs.
    engine::Ref<C4Manager> c4Manager;
    engine::Ref<GeneralSE> generalSE;

    // --- Button handlers ---
    /// Toggles aiming (see the class comment).
    void AimBtn();
    /// Melee moves, otherwise a shot or a throw when the stock allows; "noBullet" when it is empty.
    void AttackBtn_Down();
    /// Ends serial fire.
    void AttackBtn_Up();
    /// Places a remote bomb when the stock allows.
    void PutBtn();

    // --- Called by other parts of the game ---
    /// Turns aiming off if on.
    void UnAim();
    /// Turns aiming off if on and ends the wait gauge.
    void CancelAim();
    /// Shows the crosshair (timed after the aim press).
    void DispCrossHair();
    /// Throws the grenade toward the crosshair's impact point of this moment.
    void GenerateGrenade();
    /// Places the bomb in front of the player and hands it to the bomb manager.
    void MakeC4();
    /// Ends the wait gauge.
    void FinishWait();

    // --- Aim points ---
    /// DISTANCE_AimTarget along the crosshair ray.
    engine::Vector3 GetAimTargetPos() override;
    /// The crosshair ray's hit (CrosshairHit), or MISS_DISTANCE along the ray.
    engine::Vector3 GetImapactPoint_First() override;
    /// The first-shot point plus a random scatter in the player's right and up axes.
    engine::Vector3 GetImapactPoint_Serial() override;
    /// The scatter of one serial shot (metres, in the player's right and up axes).
    engine::Vector3 GetImpactPointDivergence() const;

    /// Whether an object at `t` is within the held weapon's reach (always, for weapons without one).
    bool IsChangeToRed(const engine::Transform& t) const;
    /// Tints the crosshair by what lies under it (only while aiming).
    void ChangeCrosshairColor();

    /// The crosshair ray: from the camera through the crosshair's screen point.
    void CrosshairRay(engine::Vector3& origin, engine::Vector3& direction) const;
    /// The first collider of the general layers along the crosshair ray that can be a target: not
    /// the player's own and not nearer along the ray than the muzzle (or the player, for weapons
    /// without one), since a shot leaves the muzzle forward. False when there is none.
    bool CrosshairHit(engine::RaycastHit& hit) const;

  protected:
    /// AttackCtrl's look-ups; the player's EquipWeapon, CharaCtrl and CharaAnim are required.
    void Awake() override;
    /// Keyboard, the wait gauge, the crosshair colour.
    void Update() override;

  private:
    /// How far along the crosshair ray (origin, direction) shots start.
    float ShotStartAlong(const engine::Vector3& origin, const engine::Vector3& direction) const;
    bool MeleeAttack();
    void ThrowGrenade();
    void StartWait();
    void ShowAimState(bool aiming, int id);
    int HeldId() const;
    engine::Vector2 CrosshairScreenPoint() const;
};

}  // namespace game
