/*
 * Reads one model's values in a single pass: poses and drawn size go through Field, the rest
 * through Optional, which leaves the struct's defaults standing.
 */
#include "game/content/WeaponModelParam.h"

namespace game {

namespace {}  // namespace

void WeaponModelParam::Read(const engine::JsonReader& r) {
    r.Optional("bullet", bullet);
    r.Optional("muzzleFlash", muzzleFlash);
    r.Optional("se_shot", se_shot);
    r.Optional("vol_shot", vol_shot, engine::JsonRange::In(0.0, 1.0));
    r.Optional("serialShotInterval", serialShotInterval, engine::JsonRange::NonNegative());
    r.Optional("waitTime", waitTime, engine::JsonRange::NonNegative());
    r.Optional("recoilAmount", recoilAmount, engine::JsonRange::NonNegative());
    r.Field("handPos", handPos);
    r.Field("handRot", handRot);
    r.Field("backPos", backPos);
    r.Field("backRot", backRot);
    r.Field("aimPos", aimPos);
    r.Field("aimRot", aimRot);
    r.Optional("muzzle", muzzle);
    r.Field("size", size);
    r.Optional("color", color);
    r.Optional("meleeDamage", meleeDamage, engine::JsonRange::NonNegative());
    // Needs meleeDamage read first. At 0 the hit volume is not asked for, so a gun's record can
    // omit it.
    if (meleeDamage > 0.0f) {
        r.Field("hitBox", hitBox);
        r.Field("hitBoxSize", hitBoxSize);
    }
    r.Optional("rocket", rocket);
    r.Optional("aimReach", aimReach, engine::JsonRange::In(0.0, 1.0));
    // Presence is kept apart from the value, since a grip at (0, 0, 0) is a legal position.
    hasSupportGrip = r.Has("supportGrip");
    r.Optional("supportGrip", supportGrip);
}

}  // namespace game
