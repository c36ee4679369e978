/*
 * Reads a fighter's combat parameters, giving the reader each field's allowed range so that a bad
 * value is refused together with its field name.
 */
#include "game/mission/ParamEnemy.h"

#include "game/combat/WeaponId.h"

namespace game {

void ParamEnemy::Read(const engine::JsonReader& r) {
    r.Field("weapon", weapon, engine::JsonRange::In(0, WeaponId::Max));
    r.Field("life", life, engine::JsonRange::Positive());
    r.Field("moveSpeed", moveSpeed, engine::JsonRange::Positive());
    r.Field("attackInterval", attackInterval, engine::JsonRange::Positive());
    r.Field("accuracy", accuracy, engine::JsonRange::In(0, MAX_ACCURACY));
}

}  // namespace game
