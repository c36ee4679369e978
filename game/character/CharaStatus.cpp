#include "game/character/CharaStatus.h"

#include "engine/core/Runtime.h"
#include "game/character/CharaAnim.h"
#include "game/combat/EquipWeapon.h"

namespace game {

void CharaStatus::Start() {
    ObjStatus::Start();
    if (!charaAnim) charaAnim = GetComponent<CharaAnim>();
    equipWeapon = GetComponent<EquipWeapon>();
}

void CharaStatus::Attacked(const AttackedData& data) {
    ObjStatus::Attacked(data);
    if (!dead && charaAnim) charaAnim->SetAnim(CharaAnim::DAMAGE);
}

void CharaStatus::Die() {
    ObjStatus::Die();
    DestroySelf();
}

void CharaStatus::DestroySelf() {
    engine::Destroy(gameObject());
}

}  // namespace game
