/*
 * Carries a human figure from a hit to its ragdoll. Attacked lets the base handling settle the
 * damage and then reacts only if the figure still lives; Die scores the kill, builds the ragdoll
 * and removes the figure, in that order. The ragdoll takes its template from the body and its
 * looks from CharaSetter.
 */
#include "game/character/CharaStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaBody.h"
#include "game/character/CharaSetter.h"
#include "game/character/Ragdoll.h"
#include "game/combat/EquipWeapon.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"

namespace game {

void CharaStatus::Start() {
    ObjStatus::Start();
    if (!charaAnim) {
        charaAnim = GetComponent<CharaAnim>();
    }
    equipWeapon = GetComponent<EquipWeapon>();
}

void CharaStatus::Attacked(const AttackedData& data) {
    ObjStatus::Attacked(data);
    // This must follow the base call, which can make the hit fatal.
    if (dead) {
        return;
    }
    if (equipWeapon) {
        equipWeapon->SerialShoot_End();
    }
    if (charaAnim) {
        charaAnim->SetAnim(CharaAnim::DAMAGE);
    }
}

void CharaStatus::Die() {
    ObjStatus::Die();
    if (attackedData && attackedData->IsStarIncreaseSource()) {
        // The cast drops any fraction, so an initLife of 12.5 would add 12.
        ChangeStarValue(static_cast<int>(initLife));
    }
    // The ragdoll comes before DestroySelf because it reads the figure's placement, setter and
    // body.
    GenerateRagdoll();
    DestroySelf();
}

void CharaStatus::DestroySelf() {
    engine::Destroy(gameObject());
}

engine::GameObject* CharaStatus::GenerateRagdoll() {
    auto* setter = GetComponent<CharaSetter>();
    CharaBody* body = setter && setter->body ? setter->body->GetComponent<CharaBody>() : nullptr;
    if (!body || !body->ragdollTemplate) {
        return nullptr;
    }
    const engine::Transform& figure = transform();
    engine::GameObject& ragdoll =
        engine::Instantiate(*body->ragdollTemplate, figure.position(), figure.rotation());
    if (auto* script = ragdoll.GetComponent<Ragdoll>()) {
        script->Initiate(setter->figureIndex, setter->matIndex);
    }
    if (hitPos) {
        // The search is centred on the figure, but the push spreads from the hit position, so
        // bodies are thrown away from the blow. Colliders without a rigidbody are passed over.
        for (engine::Collider* col : engine::Physics::OverlapSphere(figure.position(), RAGDOLL_PUSH_RADIUS)) {
            if (engine::Rigidbody* rb = col->attachedRigidbody()) {
                rb->AddExplosionForce(RAGDOLL_PUSH_FORCE, *hitPos, RAGDOLL_PUSH_RADIUS, RAGDOLL_PUSH_UPWARDS,
                                      engine::ForceMode::Force);
            }
        }
    }
    // A mission figure's body goes with the mission's other objects at the next staging.
    if (IsActObj() && actManager) {
        actManager->actGenerator->AddOtherObj(ragdoll);
    }
    return &ragdoll;
}

}  // namespace game
