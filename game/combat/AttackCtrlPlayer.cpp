/*
 * Turns button presses into aiming, shots, throws, punches and bombs, and keeps the HUD in step. A
 * ray from the camera through the crosshair is the common base: CrosshairHit filters what it
 * meets, and both the impact points and the crosshair tint build on the result. Within this class
 * AimBtn alone flips the aiming flag, and UnAim and CancelAim go through it. Throws and bombs
 * finish in timed callbacks, while Update runs the wait gauge that AttackBtn_Down starts.
 */
#include "game/combat/AttackCtrlPlayer.h"

#include <cmath>

#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaBody.h"
#include "game/character/CharaCtrl.h"
#include "game/character/CharaSE.h"
#include "game/combat/C4Manager.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/MeleeCol.h"
#include "game/combat/WeaponId.h"
#include "game/combat/WeaponModel.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/player/CamParent_Player.h"
#include "game/player/PlayerItem.h"
#include "game/player/ScopeMag.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/UIinPlay.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

/// The key that works as a second attack button.
constexpr const char* kAttackKey = "a";
/// Where a placed bomb appears: metres along the player's forward and up from the ground.
constexpr float kC4Forward = 0.5f;
constexpr float kC4Up = 0.05f;

// Reads the count from the save store at every call, so no copy here can go stale.
int Stock(int id) {
    return engine::SaveStore::LoadInt(SaveKey::WithId(SaveKey::Ammo, id));
}

}  // namespace

// [SECTION] crosshair ray and aim points

void AttackCtrlPlayer::Awake() {
    AttackCtrl::Awake();
    engine::CheckRequired(*this, equipWeapon && charaCtrl && charaAnim,
                          "the player's EquipWeapon, CharaCtrl and CharaAnim");
}

int AttackCtrlPlayer::HeldId() const {
    return equipWeapon->equipingId;
}

// Falls back to the screen centre when there is no crosshair or its rectangle cannot be resolved,
// so the ray always has a point to pass through.
Vector2 AttackCtrlPlayer::CrosshairScreenPoint() const {
    const Vector2 centre(static_cast<float>(engine::Screen::width()) * 0.5f,
                         static_cast<float>(engine::Screen::height()) * 0.5f);
    if (!crosshair) {
        return centre;
    }
    engine::Rect rect;
    float scale = 1.0f;
    if (!engine::RectTransform::Resolve(*crosshair, rect, scale)) {
        return centre;
    }
    return rect.center();
}

void AttackCtrlPlayer::CrosshairRay(Vector3& origin, Vector3& direction) const {
    // Without a camera the ray runs straight ahead from the player's own position.
    if (!playerCam) {
        origin = transform().position();
        direction = transform().forward();
        return;
    }
    const engine::Camera& cam = *playerCam;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const Vector2 screen = CrosshairScreenPoint();
    const float tanHalf = std::tan(cam.fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const float aspect = h > 0.0f ? w / h : 1.0f;
    // The field of view is taken as vertical, so only x is scaled by the aspect. On a 1920 by 1080
    // screen with a 60 degree view, a crosshair at x = 1440 maps to 0.5, and 0.5 × 0.577 × 1.778
    // gives about 0.513 sideways for each unit forward. The height and width tests avoid a
    // division by zero.
    const float x = (w > 0.0f ? screen.x / w * 2.0f - 1.0f : 0.0f) * tanHalf * aspect;
    const float y = (h > 0.0f ? screen.y / h * 2.0f - 1.0f : 0.0f) * tanHalf;
    origin = cam.transform().position();
    // Normalised because callers multiply the direction by metres and project distances onto it.
    direction = (cam.transform().rotation() * Vector3(x, y, 1.0f)).normalized();
}

Vector3 AttackCtrlPlayer::GetAimTargetPos() {
    Vector3 origin, direction;
    CrosshairRay(origin, direction);
    return origin + direction * DISTANCE_AimTarget;
}

float AttackCtrlPlayer::ShotStartAlong(const Vector3& origin, const Vector3& direction) const {
    const WeaponModel* model = equipWeapon->weaponModelScript.get();
    const Vector3 start = model && model->muzzle ? model->muzzle->position() : transform().position();
    // Projects the start point onto the ray, which needs a direction of unit length. A muzzle 3 m
    // ahead of the camera and 0.5 m to the side gives 3, the same scale as a hit's distance.
    return Vector3::Dot(start - origin, direction);
}

bool AttackCtrlPlayer::CrosshairHit(engine::RaycastHit& hit) const {
    Vector3 origin, direction;
    CrosshairRay(origin, direction);
    const std::uint32_t mask = charaCtrl->lm_General;
    const float nearest = ShotStartAlong(origin, direction);
    // The first hit that passes is taken, so this relies on RaycastAll listing hits from near to
    // far. With the camera behind the player, an object between the two lies nearer than the
    // muzzle and is skipped. On false, `hit` is left untouched.
    for (const engine::RaycastHit& h :
         engine::Physics::RaycastAll(origin, direction, engine::Physics::kMaxQueryDistance, mask)) {
        if (h.distance >= nearest && !h.collider->transform().IsChildOf(transform())) {
            hit = h;
            return true;
        }
    }
    return false;
}

Vector3 AttackCtrlPlayer::GetImapactPoint_First() {
    engine::RaycastHit hit;
    if (CrosshairHit(hit)) {
        return hit.point;
    }
    Vector3 origin, direction;
    CrosshairRay(origin, direction);
    return origin + direction * MISS_DISTANCE;
}

// The two axes are drawn separately, so the scatter fills a square, not a circle: an SMG shot can
// land up to about 0.85 m away, at a corner.
Vector3 AttackCtrlPlayer::GetImpactPointDivergence() const {
    const float r = HeldId() == WeaponId::SMG ? DIVERGENCE_SMG : DIVERGENCE;
    const float r1 = engine::Random::Range(-r, r);
    const float r2 = engine::Random::Range(-r, r);
    return transform().right() * r1 + transform().up() * r2;
}

Vector3 AttackCtrlPlayer::GetImapactPoint_Serial() {
    const Vector3 divergence = GetImpactPointDivergence();
    // The scatter is added in metres at the impact point, so it has the same size at any range.
    return GetImapactPoint_First() + divergence;
}

// [SECTION] aiming

void AttackCtrlPlayer::AimBtn() {
    if (tutorial_AimBtn) {
        tutorial_AimBtn();
    }
    equipWeapon->aiming = !equipWeapon->aiming;
    const bool aiming = equipWeapon->aiming;
    const int id = HeldId();
    if (aiming) {
        Invoke(
            "DispCrossHair", [this] { DispCrossHair(); }, CROSSHAIR_DELAY);
        if (id == WeaponId::Sniper) {
            if (uiInPlay) {
                uiInPlay->SwitchSniperUI(true);
            }
            if (scopeMag) {
                scopeMag->ScopeIn();
            }
            sniperAiming = true;
            if (humanLstick) {
                humanLstick->SetEnabled(false);
            }
            if (recoverBtn) {
                recoverBtn();
            }
        }
        equipWeapon->Aim();
    } else {
        // Lowering the weapon within 0.02 seconds of raising it would otherwise let the pending
        // timer show the crosshair after aiming has ended.
        CancelInvoke("DispCrossHair");
        if (crosshair) {
            crosshair->SetActive(false);
        }
        // The scope is undone whatever weapon is held, unlike the branch above, so a changed
        // weapon id cannot leave the scope up or the movement stick off.
        if (uiInPlay) {
            uiInPlay->SwitchSniperUI(false);
        }
        if (scopeMag) {
            scopeMag->ScopeOut();
        }
        sniperAiming = false;
        if (humanLstick) {
            humanLstick->SetEnabled(true);
        }
        equipWeapon->UnAim();
    }
    ShowAimState(aiming, id);
}

void AttackCtrlPlayer::ShowAimState(bool aiming, int id) {
    if (playerItem) {
        playerItem->ShowBtns(!aiming);
        playerItem->ShowHideItem(!aiming);
    }
    if (attackBtn) {
        // Bare hands keep the button at all times; every other weapon, the bat included, shows it
        // only while aiming.
        attackBtn->SetActive(id == WeaponId::BareHands || aiming);
    }
}

void AttackCtrlPlayer::UnAim() {
    if (equipWeapon->aiming) {
        AimBtn();
    }
}

void AttackCtrlPlayer::CancelAim() {
    if (equipWeapon->aiming) {
        AimBtn();
        FinishWait();
    }
}

void AttackCtrlPlayer::DispCrossHair() {
    if (crosshair) {
        crosshair->SetActive(true);
    }
}

// [SECTION] attack button

void AttackCtrlPlayer::AttackBtn_Down() {
    if (tutorial_AttackBtn) {
        tutorial_AttackBtn();
    }
    // Melee comes before the stock check because a punch or a swing uses no ammunition.
    if (MeleeAttack()) {
        return;
    }
    const int id = HeldId();
    if (Stock(id) <= 0) {
        if (id != WeaponId::Grenade) {
            if (auto* se = GetComponent<CharaSE>()) {
                se->Play(CharaSE::NO_BULLET);
            }
        }
        return;
    }
    // This test also protects later steps: StartWait reads the model without checking it, and
    // Update divides by waitTime. It stands before the grenade branch so that a throw can start
    // the gauge too.
    if (equipWeapon->weaponModelScript && equipWeapon->weaponModelScript->waitTime != 0.0f) {
        StartWait();
    }
    if (id == WeaponId::Grenade) {
        ThrowGrenade();
        return;
    }
    equipWeapon->SingleShot(GetImapactPoint_First());
    TransMethod::EmitNoticeSphere(transform(), TransMethod::NOTICE_RADIUS);
    // Serial fire then runs until AttackBtn_Up ends it.
    equipWeapon->SerialShoot_Start();
    if (id == WeaponId::Sniper && camParent) {
        camParent->sniperRecoiling = true;
    }
}

void AttackCtrlPlayer::AttackBtn_Up() {
    equipWeapon->SerialShoot_End();
}

bool AttackCtrlPlayer::MeleeAttack() {
    const int id = HeldId();
    if (id == WeaponId::Bat) {
        charaAnim->SetAnim(CharaAnim::BAT);
        return true;
    }
    if (id != WeaponId::BareHands) {
        return false;
    }
    // The look-up is repeated at each punch until it succeeds, and the punch animation plays even
    // when no damager is found.
    if (!meleeCol && charaCtrl->charaBody && charaCtrl->charaBody->punchCol) {
        meleeCol = charaCtrl->charaBody->punchCol->GetComponent<MeleeCol>();
    }
    if (meleeCol) {
        meleeCol->SetPlayerPos(transform().position());
        meleeCol->source = Damager::Source::Player;
    }
    charaAnim->SetAnim(CharaAnim::PUNCH);
    return true;
}

void AttackCtrlPlayer::ThrowGrenade() {
    charaAnim->SetAnim(CharaAnim::THROW_GRENADE);
    Invoke(
        "GenerateGrenade", [this] { GenerateGrenade(); }, GRENADE_DELAY);
}

void AttackCtrlPlayer::GenerateGrenade() {
    equipWeapon->GenerateGrenade(GetImapactPoint_First());
}

// [SECTION] remote bombs

void AttackCtrlPlayer::PutBtn() {
    if (Stock(WeaponId::C4) <= 0) {
        return;
    }
    // The bomb is paid for at the press, 0.75 seconds before MakeC4 places it.
    equipWeapon->DecreaseAmmo();
    charaAnim->SetAnim(CharaAnim::PUT_DOWN);
    Invoke(
        "MakeC4", [this] { MakeC4(); }, C4_DELAY);
}

void AttackCtrlPlayer::MakeC4() {
    if (generalSE) {
        generalSE->Play(GeneralSE::PutC4);
    }
    const WeaponModel* model = equipWeapon->weaponModelScript.get();
    if (model && model->bullet) {
        const engine::Transform& self = transform();
        const Vector3 at = self.position() + self.forward() * kC4Forward + Vector3::up * kC4Up;
        engine::GameObject& bomb = engine::Instantiate(*model->bullet, at, self.rotation());
        // Without a manager the bomb still appears in the world but is not registered anywhere
        // here.
        if (c4Manager) {
            c4Manager->Add(bomb);
        }
    }
    equipWeapon->MeleeAttack_Start(C4_MELEE_DURATION);
}

// [SECTION] frames: keyboard, wait gauge, crosshair colour

void AttackCtrlPlayer::Update() {
    if (engine::Input::GetKeyDown(kAttackKey)) {
        AttackBtn_Down();
    }
    if (engine::Input::GetKeyUp(kAttackKey)) {
        AttackBtn_Up();
    }
    if (waiting) {
        elapsedTime += engine::Time::deltaTime;
        if (waitGauge) {
            // With a wait of 2 seconds, 0.5 seconds elapsed leaves the fill at 0.75. The clamp
            // holds it at 0 in the last frame, where the elapsed time overshoots.
            waitGauge->fillAmount = engine::Mathf::Clamp01(1.0f - elapsedTime / waitTime);
        }
        if (elapsedTime > waitTime) {
            FinishWait();
        }
    }
    ChangeCrosshairColor();
}

void AttackCtrlPlayer::StartWait() {
    // The caller must have checked that a weapon model exists. A shot during a running wait starts
    // the gauge again from full.
    waitTime = equipWeapon->weaponModelScript->waitTime;
    elapsedTime = 0.0f;
    waiting = true;
    if (waitGauge) {
        waitGauge->fillAmount = 1.0f;
        waitGauge->gameObject().SetActive(true);
    }
}

void AttackCtrlPlayer::FinishWait() {
    elapsedTime = 0.0f;
    waiting = false;
    if (waitGauge) {
        waitGauge->gameObject().SetActive(false);
    }
}

bool AttackCtrlPlayer::IsChangeToRed(const engine::Transform& t) const {
    const float range = TransMethod::GetWeaponRange(HeldId());
    // A range of 0 stands for no limit, not for no reach.
    if (range == 0.0f) {
        return true;
    }
    // Measured from the player to the object's own origin, not to the point the ray hit.
    return Vector3::Distance(transform().position(), t.position()) <= range;
}

void AttackCtrlPlayer::ChangeCrosshairColor() {
    if (!equipWeapon->aiming || !crosshairImg) {
        return;
    }
    engine::RaycastHit hit;
    // With nothing under the crosshair the last tint stays.
    if (!CrosshairHit(hit)) {
        return;
    }
    const engine::Collider& other = *hit.collider;
    const bool enemyLike = other.CompareTag("NPC") || other.CompareTag("Head") || other.CompareTag("Thing");
    const bool red = enemyLike && IsChangeToRed(other.transform());
    crosshairImg->color = red ? engine::Color::red : engine::Color::white;
}

}  // namespace game
