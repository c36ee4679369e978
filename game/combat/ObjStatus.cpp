#include "game/combat/ObjStatus.h"

#include "engine/core/Inspector.h"
#include "engine/math/Mathf.h"

namespace game {

void ObjStatus::Start() {
    initLife = life;
}

void ObjStatus::ChangeLife(float amount) {
    life = engine::Mathf::Clamp(life + amount, 0.0f, initLife);
}

void ObjStatus::Attacked(const AttackedData& data) {
    if (dead) return;
    attackedData = data;
    attackPlayerPos = data.playerPos;
    hitPos = data.hitPos;
    ChangeLife(-data.damage);
    if (engine::Mathf::Approximately(life, 0.0f)) Die();
}

void ObjStatus::Die() {
    dead = true;
    SendFlag();
}

void ObjStatus::Inspect(engine::Inspector& out) const {
    out.Field("life", life);
    out.Field("initLife", initLife);
    out.Field("dead", dead);
}

}  // namespace game
