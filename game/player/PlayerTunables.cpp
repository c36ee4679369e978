/*
 * Loads the player's tunables from JSON field by field, adding checks between fields that a single
 * range can't express. Such a check has to follow the reading of both its values, otherwise it
 * would compare a default with a loaded number.
 */
#include "game/player/PlayerTunables.h"

namespace game {

void PlayerTunables::Read(const engine::JsonReader& r) {
    r.Field("speed", speed, engine::JsonRange::Positive());
    r.Field("crouchSpeedLimit", crouchSpeedLimit, engine::JsonRange::Positive());
    r.Field("jumpSpeed", jumpSpeed, engine::JsonRange::Positive());
    r.Field("gravity", gravity, engine::JsonRange::Positive());
    r.Field("sprintSpeed", sprintSpeed, engine::JsonRange::Positive());

    r.Field("capsuleRadius", capsuleRadius, engine::JsonRange::Positive());
    r.Field("capsuleHeight", capsuleHeight, engine::JsonRange::Positive());
    // Two end caps of radius 0.35 already take up 0.7 m, so the height must exceed that; exactly
    // 0.7 is refused too.
    if (capsuleHeight <= 2.0f * capsuleRadius) {
        r.Fail("capsuleHeight", "must be more than twice capsuleRadius");
    }

    // Staying short of 90 degrees keeps the view from reaching straight up or down.
    r.Field("minAngle", minAngle, engine::JsonRange::In(-89.0, 89.0));
    r.Field("maxAngle", maxAngle, engine::JsonRange::In(-89.0, 89.0));
    if (minAngle >= maxAngle) {
        r.Fail("maxAngle", "must be greater than minAngle");
    }
    r.Field("speed_v", speed_v, engine::JsonRange::Positive());
    r.Field("speed_h", speed_h, engine::JsonRange::Positive());
    r.Field("recoilSpeed", recoilSpeed, engine::JsonRange::Positive());
    r.Field("rayOffsetY", rayOffsetY, engine::JsonRange::NonNegative());
    r.Field("camPos_Normal", camPos_Normal);
    r.Field("camPos_Aim", camPos_Aim);
    r.Field("aimCamTarget", aimCamTarget);

    r.Field("scopeFovLowest", scopeFovLowest, engine::JsonRange::In(1.0, 60.0));
    // The upper bound is the value just read, so this order matters: with scopeFovLowest at 15 the
    // accepted range is 1 to 15.
    r.Field("scopeFovHighest", scopeFovHighest, engine::JsonRange::In(1.0, scopeFovLowest));
}

}  // namespace game
