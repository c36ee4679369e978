/*
 * Adds a timed material swap to the common damage handling, using the material remembered at
 * start.
 */
#include "game/world/ThingEnemyStatus.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void ThingEnemyStatus::Start() {
    ThingStatus::Start();
    if (mr) {
        mat_original = mr->sharedMaterial;
    }
}

void ThingEnemyStatus::Attacked(const AttackedData& data) {
    ThingStatus::Attacked(data);
    // The base handling has already run, so dead reflects this very hit.
    if (!dead) {
        StartCoroutine(DamageEffect());
    }
}

engine::Routine ThingEnemyStatus::DamageEffect() {
    if (mr) {
        mr->SetMaterial(mat_damaged);
    }
    co_await engine::Wait(DAMAGE_FLASH);
    if (mr) {
        mr->SetMaterial(mat_original);
    }
}

}  // namespace game
