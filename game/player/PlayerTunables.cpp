#include "game/player/PlayerTunables.h"

namespace game {

namespace {
void Positive(const engine::JsonReader& r, const char* key, float& out) {
    r.Field(key, out);
    if (!(out > 0.0f)) {
        r.Fail(key, "must be greater than 0");
    }
}
}  // namespace

void PlayerTunables::Read(const engine::JsonReader& r) {
    Positive(r, "speed", speed);
    Positive(r, "crouchSpeedLimit", crouchSpeedLimit);
    Positive(r, "jumpSpeed", jumpSpeed);
    Positive(r, "gravity", gravity);
    Positive(r, "sprintSpeed", sprintSpeed);

    Positive(r, "capsuleRadius", capsuleRadius);
    Positive(r, "capsuleHeight", capsuleHeight);
    if (capsuleHeight <= 2.0f * capsuleRadius) {
        r.Fail("capsuleHeight", "must be more than twice capsuleRadius");
    }

    r.Field("minAngle", minAngle);
    r.Field("maxAngle", maxAngle);
    if (minAngle < -89.0f || minAngle > 89.0f) {
        r.Fail("minAngle", "must lie in -89..89");
    }
    if (maxAngle < -89.0f || maxAngle > 89.0f) {
        r.Fail("maxAngle", "must lie in -89..89");
    }
    if (minAngle >= maxAngle) {
        r.Fail("maxAngle", "must be greater than minAngle");
    }
    Positive(r, "speed_v", speed_v);
    Positive(r, "speed_h", speed_h);
    Positive(r, "recoilSpeed", recoilSpeed);
    r.Field("rayOffsetY", rayOffsetY);
    if (rayOffsetY < 0.0f) {
        r.Fail("rayOffsetY", "must not be negative");
    }
    r.Field("camPos_Normal", camPos_Normal);
    r.Field("camPos_Aim", camPos_Aim);
    r.Field("aimCamTarget", aimCamTarget);

    r.Field("scopeFovLowest", scopeFovLowest);
    r.Field("scopeFovHighest", scopeFovHighest);
    if (scopeFovLowest < 1.0f || scopeFovLowest > 60.0f) {
        r.Fail("scopeFovLowest", "must lie in 1..60");
    }
    if (scopeFovHighest < 1.0f || scopeFovHighest > scopeFovLowest) {
        r.Fail("scopeFovHighest", "must lie in 1..scopeFovLowest");
    }
}

}  // namespace game
