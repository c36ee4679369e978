#include "game/mission/ParamEnemy.h"

#include <string>

#include "game/combat/WeaponId.h"

namespace game {

namespace {

constexpr int kMaxAccuracy = 99;

void RequirePositive(const engine::JsonReader& r, const char* field, float value) {
    if (!(value > 0.0f)) {
        r.Fail(field, "must be greater than 0");
    }
}

}  // namespace

void ParamEnemy::Read(const engine::JsonReader& r) {
    r.Field("weapon", weapon);
    r.Field("life", life);
    r.Field("moveSpeed", moveSpeed);
    r.Field("attackInterval", attackInterval);
    r.Field("accuracy", accuracy);
    if (!WeaponId::InRange(weapon)) {
        r.Fail("weapon", "expected a weapon id from 0 to " + std::to_string(WeaponId::Max));
    }
    RequirePositive(r, "life", life);
    RequirePositive(r, "moveSpeed", moveSpeed);
    RequirePositive(r, "attackInterval", attackInterval);
    if (accuracy < 0 || accuracy > kMaxAccuracy) {
        r.Fail("accuracy", "expected a percentage from 0 to 99");
    }
}

}  // namespace game
