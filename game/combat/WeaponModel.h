#pragma once
// WeaponModel: the component on every weapon model (pistol, rifles, launcher, grenade, bomb, bat).
// It carries the model's poses (in the hand, on the back, while aiming), the parts shots come from
// and the per-weapon timing values; EquipWeapon reads them when it equips, aims and fires.
//
// Poses are local to the bone the model hangs under (the right hand or the back bone); angles are
// Euler degrees. Every field is set by the weapon's template except equipPos/equipRot,
// equipPos_hand/equipRot_hand and equipPlace, which SetEquipPosRot computes at equip time.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class FullBodyIK;
}  // namespace engine

namespace game {

class WeaponModel : public engine::Behaviour {
  public:
    /// Where the model is carried when not aiming.
    enum class EquipPlace { Hand = 0, Back = 1 };

    /// The pose used while carried (the hand or the back pair, chosen by SetEquipPosRot).
    engine::Vector3 equipPos;
    engine::Vector3 equipRot;
    /// The hand pose: the model's own local pose straight from its template (SetEquipPosRot).
    engine::Vector3 equipPos_hand;
    engine::Vector3 equipRot_hand;
    /// The pose on the back bone.
    engine::Vector3 equipPos_back;
    engine::Vector3 equipRot_back;
    /// The pose while aiming (local to the right hand, or to the back bone for the launcher).
    engine::Vector3 aimPos;
    engine::Vector3 aimRot;
    /// The part whose forward axis the IK aim solver points at the target (the barrel).
    engine::Ref<engine::Transform> aimTransform;
    /// While aiming: the share of the arm's length the right hand reaches out (0..1), and where the
    /// left hand holds the weapon (none: the left arm keeps its pose). Given to the body's IK rig.
    float aimReach = 0.92f;
    engine::Ref<engine::Transform> supportGrip;
    /// Where bullets and the muzzle flash appear.
    engine::Ref<engine::Transform> muzzle;
    /// What a shot creates: a bullet, a shell, a rocket, a grenade or a remote bomb.
    std::shared_ptr<const engine::Template> bullet;
    /// The shot sound and its volume (0..1).
    std::shared_ptr<const engine::AudioClip> se_shot;
    float vol_shot = 1.0f;
    /// The muzzle flash effect, made under the muzzle on each shot; may be empty.
    std::shared_ptr<const engine::Template> muzzleFlash;
    /// Seconds between serial shots; 0: the weapon has no serial fire.
    float serialShotInterval = 0.0f;
    /// Seconds of the player's wait gauge after a shot (0: none). The launcher shows its rocket
    /// again after it.
    float waitTime = 0.0f;
    /// Metres the aim point rises on a player shot.
    float recoilAmount = 0.0f;
    /// Where the model is carried; set at equip time.
    EquipPlace equipPlace = EquipPlace::Hand;

    /// Stores `ep`; takes the model's current local pose (as it comes from its template, before it
    /// is parented) as the hand pose; the carried pose becomes the pair of `ep`.
    void SetEquipPosRot(EquipPlace ep);
    /// Applies the aiming pose.
    void AimPos();
    /// Applies the carried pose.
    void EquipPos();
    /// Sets the model's local position and local Euler angles (degrees).
    void SetPosRot(const engine::Vector3& pos, const engine::Vector3& rot);
    /// Makes the body's IK rig aim this model: its barrel, the hand's reach and the left hand's grip.
    void GiveAimTo(engine::FullBodyIK& ik) const;
    /// Called on every shot after the bullet is made; does nothing here (the launcher hides its
    /// rocket).
    virtual void Shot() {}

    void Inspect(engine::Inspector& out) const override;
};

}  // namespace game
