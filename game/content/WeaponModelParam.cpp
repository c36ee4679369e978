#include "game/content/WeaponModelParam.h"

namespace game {

namespace {

void NonNegative(const engine::JsonReader& r, const char* key, float& out) {
    r.Optional(key, out);
    if (!(out >= 0.0f)) {
        r.Fail(key, "must not be negative");
    }
}

}  // namespace

void WeaponModelParam::Read(const engine::JsonReader& r) {
    r.Optional("bullet", bullet);
    r.Optional("muzzleFlash", muzzleFlash);
    r.Optional("se_shot", se_shot);
    r.Optional("vol_shot", vol_shot);
    if (!(vol_shot >= 0.0f && vol_shot <= 1.0f)) {
        r.Fail("vol_shot", "must lie in 0..1");
    }
    NonNegative(r, "serialShotInterval", serialShotInterval);
    NonNegative(r, "waitTime", waitTime);
    NonNegative(r, "recoilAmount", recoilAmount);
    r.Field("handPos", handPos);
    r.Field("handRot", handRot);
    r.Field("backPos", backPos);
    r.Field("backRot", backRot);
    r.Field("aimPos", aimPos);
    r.Field("aimRot", aimRot);
    r.Optional("muzzle", muzzle);
    r.Field("size", size);
    r.Optional("color", color);
    NonNegative(r, "meleeDamage", meleeDamage);
    if (meleeDamage > 0.0f) {
        r.Field("hitBox", hitBox);
        r.Field("hitBoxSize", hitBoxSize);
    }
    r.Optional("rocket", rocket);
}

}  // namespace game
