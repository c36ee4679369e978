/*
 * Turns a weapon id into a carried model, and moves that model and the IK targets between a
 * carried and an aimed pose. SetWeapon must run before Equip, because it creates the model that
 * Equip parents; Aim and UnAim then switch places. Other code owns the aiming flag, and the
 * per-frame blend runs while it is true. Single and serial fire share SingleShot, which spends
 * ammunition before it spawns a bullet. Handling differences are looked up by id at each use, so a
 * weapon change leaves no handling state to reset.
 */
#include "game/combat/EquipWeapon.h"

#include <string>

#include "engine/anim/FullBodyIK.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/SaveStore.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaBody.h"
#include "game/character/CharaSE.h"
#include "game/combat/AttackCtrl.h"
#include "game/combat/Bullet.h"
#include "game/combat/Damager.h"
#include "game/combat/Explosion.h"
#include "game/combat/GrenadeThrow.h"
#include "game/combat/WeaponId.h"
#include "game/combat/WeaponManager.h"
#include "game/combat/WeaponModel.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/SaveKey.h"

namespace game {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

/// How a weapon is carried, aimed and fired, where it differs from a hand gun.
struct Handling {
    // BackForCarriers is settled per figure by CarriedOnBack: the back when IsBackEquipChara
    // holds, otherwise the hand.
    enum class Carry { Hand, Back, BackForCarriers };
    int id;
    Carry carry;
    /// Aimed from the shoulder (the back bone) instead of the right hand.
    bool aimOnShoulder;
    /// Aimed with the look-at part of the IK rig instead of the aim part.
    bool aimWithLookAt;
    /// The body's IK state while aiming; None leaves it as it is.
    CharaBody::IKState aimIKState;
    /// The shot appears at the aim point, with no muzzle flash.
    bool shotAtAimPoint;
    /// The shot is a rocket: the model shows the launch and the rocket's blast gets the sound limit.
    bool rocket;
};
using Carry = Handling::Carry;
using IK = CharaBody::IKState;
// clang-format off
constexpr Handling kHandling[] = {
    // id                carry                   shoulder lookAt  aim IK        atAim  rocket
    {WeaponId::Assault,  Carry::BackForCarriers, false,   false,  IK::None,     false, false},
    {WeaponId::Shotgun,  Carry::BackForCarriers, false,   false,  IK::None,     false, false},
    {WeaponId::Sniper,   Carry::Back,            false,   false,  IK::None,     true,  false},
    {WeaponId::SMG,      Carry::Hand,            false,   false,  IK::EquipSMG, false, false},
    {WeaponId::RPG,      Carry::BackForCarriers, true,    false,  IK::AimRPG,   false, true},
    {WeaponId::Grenade,  Carry::Hand,            false,   true,   IK::None,     false, false},
};
// clang-format on
/// Every weapon not in the table.
constexpr Handling kHandGun = {-1, Carry::Hand, false, false, IK::None, false, false};

// The lookup cannot fail: an id without a row gets the hand gun values. The result refers to a
// constant table, so callers may hold the reference across a weapon change.
const Handling& HandlingOf(int id) {
    for (const Handling& h : kHandling) {
        if (h.id == id) {
            return h;
        }
    }
    return kHandGun;
}

/// Seconds between looks for the body's IK rig while a fighter waits to equip.
constexpr float kEquipPollInterval = 0.1f;
/// Where a grenade leaves the hand, in the figure's own axes (metres up, right, forward).
constexpr float kGrenadeUp = 1.7f;
constexpr float kGrenadeRight = 0.35f;
constexpr float kGrenadeForward = 0.3f;

/// A rotation looking along `dir`; the current one when `dir` is (nearly) zero.
Quaternion LookAlong(const Vector3& dir, const Quaternion& fallback) {
    // The limit applies to the squared length, so 1e-8 means a vector shorter than 0.0001. Such a
    // vector gives no usable direction to look along.
    return dir.sqrMagnitude() > 1e-8f ? Quaternion::LookRotation(dir) : fallback;
}

// The stock lives in the save store under one key per weapon id, not in this component. Reads and
// writes here must build the key through this function to meet the same entry.
std::string AmmoKey(int id) {
    return SaveKey::WithId(SaveKey::Ammo, id);
}

}  // namespace

// [SECTION] set-up and frames

void EquipWeapon::Start() {
    // References set before start are kept; only empty ones are looked up on the figure.
    if (!attackCtrl) {
        attackCtrl = GetComponent<AttackCtrl>();
    }
    if (!charaAnim) {
        charaAnim = GetComponent<CharaAnim>();
    }
    if (!charaSE) {
        charaSE = GetComponent<CharaSE>();
    }
    // Aim, SingleShot and AimPoint use these three without a null check, so they have to exist
    // from here on.
    engine::CheckRequired(*this, attackCtrl && charaAnim && charaSE,
                          "the figure's AttackCtrl, CharaAnim and CharaSE");
    if (!weaponManager) {
        auto* container = engine::FindObjectOfType<AssetContainer>();
        weaponManager = container && container->weaponManager ? container->weaponManager.get()
                                                              : engine::FindObjectOfType<WeaponManager>();
    }
    // A player's figure gets no weapon from this method; it waits for outside calls to SetWeapon
    // and Equip.
    if (!isPlayer) {
        StartCoroutine(EquipRoutine());
    }
}

engine::Routine EquipWeapon::EquipRoutine() {
    // The rig arrives when the body is built, which can be after this component starts. Equipping
    // earlier would skip GiveAimTo and hang the model on the figure's root instead of a bone.
    while (!ik) {
        co_await engine::Wait(kEquipPollInterval);
    }
    SetWeapon(equipingId);
    Equip();
    if (onFighterEquipped) {
        onFighterEquipped();
    }
}

void EquipWeapon::Update() {
    const float dt = engine::Time::deltaTime;
    // Serial fire comes before the aiming test, so it also runs while the figure is not aiming.
    if (serialShooting) {
        elapsedTime += dt;
        // The count starts at 0, so the first serial shot falls one interval after the start, with
        // at most one shot per frame. With an interval of 0.09 s and frames of 0.02 s, the fifth
        // frame reaches 0.10 and fires. The surplus 0.01 is dropped by the reset, which makes the
        // real spacing 0.10 s.
        if (elapsedTime > serialShotInterval) {
            SingleShot(attackCtrl->GetImapactPoint_Serial());
            elapsedTime = 0.0f;
        }
    }
    if (!aiming) {
        return;
    }
    // Each frame closes a fraction of the remaining gap, fast at first and then slower. With
    // frames of 0.02 s the fraction is 0.2, so the weight goes 0, 0.2, 0.36, 0.488.
    weight = engine::Mathf::Lerp(weight, 1.0f, AIM_LERP_RATE * dt);
    UpdateAimIK(dt);
}

void EquipWeapon::UpdateAimIK(float dt) {
    if (!ik) {
        return;
    }
    const float t = AIM_LERP_RATE * dt;
    // The look-at path returns before UpdateRecoil, so a weapon aimed this way gets no recoil
    // offset.
    if (HandlingOf(equipingId).aimWithLookAt) {
        ik->lookAt.positionWeight = weight;
        if (Transform* target = ik->lookAt.target.get()) {
            target->SetPosition(Vector3::Lerp(target->position(), AimPoint(), t));
        }
        return;
    }
    ik->aim.positionWeight = weight;
    UpdateRecoil(dt);
    if (Transform* target = ik->aim.target.get()) {
        // Recoil lifts the goal, not the target itself. The target eases toward the raised goal,
        // which softens the kick.
        const Vector3 goal = AimPoint() + Vector3::up * recoilCurrent;
        target->SetPosition(Vector3::Lerp(target->position(), goal, t));
    }
}

// Moves the height up to recoilAmount, then back to 0, at a constant speed. With speed 2, frames
// of 0.02 s and an amount of 0.1, it goes 0.04, 0.08, 0.1, then 0.06, 0.02, 0. A shot during the
// fall starts the rise again from the current height, so shots do not stack above recoilAmount.
void EquipWeapon::UpdateRecoil(float dt) {
    const float step = recoilSpeed * dt;
    if (recoiling) {
        recoilCurrent = engine::Mathf::MoveTowards(recoilCurrent, recoilAmount, step);
        if (engine::Mathf::Approximately(recoilCurrent, recoilAmount)) {
            recoiling = false;
        }
    } else {
        recoilCurrent = engine::Mathf::MoveTowards(recoilCurrent, 0.0f, step);
    }
}

Vector3 EquipWeapon::AimPoint() const {
    return attackCtrl->GetAimTargetPos();
}

// [SECTION] models and carry places

bool EquipWeapon::IsBackEquipChara() const {
    return isPlayer || walkerFighter;
}

bool EquipWeapon::CarriedOnBack(int id) const {
    const Carry carry = HandlingOf(id).carry;
    return carry == Carry::Back || (carry == Carry::BackForCarriers && IsBackEquipChara());
}

// Falls back to the figure's root, so Equip and Aim always have a transform to parent to.
Transform& EquipWeapon::RightHand() const {
    if (ik && ik->rightHandBone) {
        return *ik->rightHandBone;
    }
    return transform();
}

Transform& EquipWeapon::BackBone() const {
    if (ik && ik->chest) {
        return *ik->chest;
    }
    return transform();
}

void EquipWeapon::SetWeapon(int id) {
    // The id, references and copied values are reset before anything can fail. Each early return
    // below the reset therefore leaves serial fire and recoil at 0, as for bare hands.
    equipingId = id;
    if (weaponModel) {
        engine::Destroy(*weaponModel);
    }
    // The old model still exists until the end of the frame, so the references are dropped at once
    // to keep later calls in this frame from using it.
    weaponModel = nullptr;
    weaponModelScript = nullptr;
    serialShotInterval = 0.0f;
    recoilAmount = 0.0f;
    if (id == WeaponId::BareHands) {
        return;
    }

    auto data = weaponManager ? weaponManager->Get(id) : nullptr;
    auto tpl = data ? engine::Resources::Load<engine::Template>(data->template_) : nullptr;
    // One test covers a missing weapon list, an id that is not in it and a template that does not
    // load.
    if (!tpl) {
        engine::Log::Error("EquipWeapon: weapon ", id, " has no model template");
        return;
    }
    engine::GameObject& model = engine::Instantiate(*tpl);
    weaponModel = model;
    weaponModelScript = model.GetComponent<WeaponModel>();
    if (!weaponModelScript) {
        engine::Log::Error("EquipWeapon: the model of weapon ", id, " carries no WeaponModel");
        return;
    }
    // Uses the same CarriedOnBack test as Equip, so the pose chosen here matches the bone that
    // Equip parents to. The two must stay in step.
    weaponModelScript->SetEquipPosRot(CarriedOnBack(id) ? WeaponModel::EquipPlace::Back
                                                        : WeaponModel::EquipPlace::Hand);
    serialShotInterval = weaponModelScript->serialShotInterval;
    recoilAmount = weaponModelScript->recoilAmount;
    if (ik) {
        weaponModelScript->GiveAimTo(*ik);
    }
    // A newly made grenade model has to be hidden too when the player selects it with an empty
    // stock.
    HideWeaponBody();
}

void EquipWeapon::Equip() {
    if (!weaponModel) {
        return;
    }
    Transform& place = CarriedOnBack(equipingId) ? BackBone() : RightHand();
    weaponModel->transform().SetParent(&place, false);
    if (weaponModelScript) {
        weaponModelScript->EquipPos();
    }
}

// This only hides. A hidden model is not switched on again here; SetWeapon replaces it with a new
// one.
void EquipWeapon::HideWeaponBody() {
    if (!isPlayer || equipingId != WeaponId::Grenade || !weaponModel) {
        return;
    }
    if (engine::SaveStore::LoadInt(AmmoKey(WeaponId::Grenade)) == 0) {
        weaponModel->SetActive(false);
    }
}

// [SECTION] aiming

void EquipWeapon::Aim() {
    const Handling& handling = HandlingOf(equipingId);
    if (ik) {
        Transform* target = handling.aimWithLookAt ? ik->lookAt.target.get() : ik->aim.target.get();
        if (target) {
            // Places the target directly on the aim point, so the blend in Update does not sweep
            // over from where the last aim ended.
            target->SetPosition(AimPoint());
        }
    }
    charaAnim->AimMotion(equipingId);
    if (weaponModel) {
        weaponModel->transform().SetParent(handling.aimOnShoulder ? &BackBone() : &RightHand(), false);
        if (weaponModelScript) {
            weaponModelScript->AimPos();
        }
    }
    if (charaBody && handling.aimIKState != IK::None) {
        charaBody->ChangeIKState(handling.aimIKState);
    }
}

// Leaves the aiming flag alone. If it is still true, the next Update starts raising the weights
// again from 0, so the caller has to clear it.
void EquipWeapon::UnAim() {
    if (charaBody) {
        charaBody->SetIKWeight(0.0f, 0.0f);
    }
    charaAnim->UnAimMotion();
    // Takes the model from its aiming bone back to its carry place and restores the carried pose.
    Equip();
    if (ik) {
        ik->aim.positionWeight = 0.0f;
        ik->lookAt.positionWeight = 0.0f;
    }
    weight = 0.0f;
}

// [SECTION] shots, ammunition, grenades

void EquipWeapon::SingleShot(const Vector3& impactPoint) {
    // This test must stay ahead of DecreaseAmmo: GenerateGrenade takes its own unit, so a later
    // test would charge two units for one throw.
    if (equipingId == WeaponId::Grenade) {
        GenerateGrenade(impactPoint);  // a fighter's shot with a grenade is a throw at its target
        return;
    }
    if (!DecreaseAmmo()) {
        return;
    }
    if (!weaponModelScript) {
        return;
    }
    LaunchBullet(impactPoint);
    WeaponModel& model = *weaponModelScript;
    const Handling& handling = HandlingOf(equipingId);
    // The flash is parented to the muzzle, so it follows the weapon while it lasts.
    if (!handling.shotAtAimPoint && model.muzzleFlash && model.muzzle) {
        engine::Instantiate(*model.muzzleFlash, model.muzzle->position(), model.muzzle->rotation(),
                            model.muzzle.get());
    }
    charaSE->Exe(model.vol_shot, model.se_shot);
    // Fighters never set the flag, so their aim point does not rise.
    recoiling = isPlayer;
    if (handling.rocket) {
        model.Shot();
    }
}

// The caller must have checked weaponModelScript, which is dereferenced at once. Without a bullet
// template nothing is spawned.
void EquipWeapon::LaunchBullet(const Vector3& impactPoint) {
    WeaponModel& model = *weaponModelScript;
    if (!model.bullet) {
        return;
    }
    const Vector3 muzzlePos = model.muzzle ? model.muzzle->position() : model.transform().position();
    const Handling& handling = HandlingOf(equipingId);
    const Vector3 spawn = handling.shotAtAimPoint ? impactPoint : muzzlePos;
    // A shot made at the aim point has no path from the muzzle to give a direction, so the
    // figure's position is used. With the figure at (0, 0, 0) and an impact at (0, 1, 20), it
    // spawns at (0, 1, 20) facing along (0, 1, 20). A normal shot from a muzzle at (0, 1, 1) faces
    // along (0, 0, 19).
    const Vector3 along = impactPoint - (handling.shotAtAimPoint ? transform().position() : muzzlePos);
    engine::GameObject& shot =
        engine::Instantiate(*model.bullet, spawn, LookAlong(along, transform().rotation()));
    if (auto* damager = shot.GetComponent<Damager>()) {
        // Overwrites whatever source the template carries, since the same bullet template can
        // serve the player and fighters.
        damager->source = isPlayer ? Damager::Source::Player : Damager::Source::NPC;
        damager->SetPlayerPos(isPlayer ? std::optional<Vector3>(transform().position()) : std::nullopt);
    }
    if (auto* bullet = shot.GetComponent<Bullet>()) {
        bullet->shooter = gameObject();
        bullet->firedFrom = muzzlePos;
    }
    // An explosion without a limiter adopts one from a target it damages. Setting it at launch
    // also covers a rocket that hits no such target.
    if (handling.rocket) {
        auto* explosion = shot.GetComponent<Explosion>();
        auto* container = engine::FindObjectOfType<AssetContainer>();
        if (explosion && container) {
            explosion->soundRestrict = container->soundRestrict;
        }
    }
}

void EquipWeapon::SerialShoot_Start() {
    // An interval of 0 must be refused here, because Update would otherwise fire on each frame
    // with a positive delta time.
    if (serialShotInterval != 0.0f) {
        serialShooting = true;
    }
}

void EquipWeapon::SerialShoot_End() {
    serialShooting = false;
    // Clearing the count makes the next burst wait a full interval again.
    elapsedTime = 0.0f;
}

bool EquipWeapon::DecreaseAmmo() {
    if (!isPlayer) {
        return true;
    }
    const std::string key = AmmoKey(equipingId);
    const int stock = engine::SaveStore::LoadInt(key);
    // An empty stock also stops serial fire, so Update does not go on trying. With a stock of 1,
    // this call stores 0, reports 0 to the button and answers true; the next call ends the fire
    // and answers false.
    if (stock <= 0) {
        SerialShoot_End();
        return false;
    }
    engine::SaveStore::Save(key, stock - 1);
    if (weaponSelectBtn) {
        weaponSelectBtn(stock - 1);
    }
    return true;
}

void EquipWeapon::GenerateGrenade(const Vector3& impactPoint) {
    if (!DecreaseAmmo()) {
        return;
    }
    const auto& tpl = weaponModelScript ? weaponModelScript->bullet : nullptr;
    if (tpl) {
        const Transform& self = transform();
        const Vector3 origin = self.position();
        // The offsets follow the figure's own axes. For an unrotated figure at the origin the
        // grenade starts at (0.35, 1.7, 0.3).
        const Vector3 from =
            origin + self.up() * kGrenadeUp + self.right() * kGrenadeRight + self.forward() * kGrenadeForward;
        engine::GameObject& grenade = engine::Instantiate(*tpl, from, self.rotation());
        // Range is measured from the figure's root, not from the release point. An impact at (0,
        // 0, 20) becomes (0, 0, 15), while one at (0, 0, 12) is kept as it is.
        const Vector3 toImpact = impactPoint - origin;
        const Vector3 target = toImpact.magnitude() > GRENADE_RANGE
                                   ? origin + toImpact.normalized() * GRENADE_RANGE
                                   : impactPoint;
        if (auto* thrower = grenade.GetComponent<GrenadeThrow>()) {
            thrower->impactPos = target;
        }
    }
    // Has to follow DecreaseAmmo, so that throwing the last grenade finds a stock of 0 and hides
    // the model.
    HideWeaponBody();
}

// [SECTION] melee window

void EquipWeapon::MeleeAttack_Start(float dur) {
    meleeAttacking = true;
    // The window closes through a delayed call. MeleeAttack_End only clears the flag, so it can
    // also be called earlier or more than once.
    Invoke(
        "MeleeAttack_End", [this] { MeleeAttack_End(); }, dur);
}

void EquipWeapon::MeleeAttack_End() {
    meleeAttacking = false;
}

void EquipWeapon::Inspect(engine::Inspector& out) const {
    out.Field("equipingId", equipingId);
    out.Field("aiming", aiming);
    out.Field("serialShooting", serialShooting);
    out.Field("meleeAttacking", meleeAttacking);
    out.Field("recoilCurrent", recoilCurrent);
    out.Field("weight", weight);
}

}  // namespace game
