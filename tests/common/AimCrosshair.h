#pragma once
// PutCrosshairOn: turns the player's camera rig, as the camera stick would, step by step until the
// crosshair ray passes through `target`; each step is one frame. For scenario tests that shoot at things.

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/player/CamParent_Player.h"

namespace testing_support {

inline void PutCrosshairOn(engine::Runtime& runtime, game::AttackCtrlPlayer& attack,
                           game::CamParent_Player& rig, const engine::Vector3& target, int steps) {
    for (int i = 0; i < steps; ++i) {
        engine::Vector3 origin, direction;
        attack.CrosshairRay(origin, direction);
        const engine::Vector3 want = (target - origin).normalized();
        const float yawNow = std::atan2(direction.x, direction.z) * engine::Mathf::Rad2Deg;
        const float yawWant = std::atan2(want.x, want.z) * engine::Mathf::Rad2Deg;
        const float pitchNow = -std::asin(direction.y) * engine::Mathf::Rad2Deg;
        const float pitchWant = -std::asin(want.y) * engine::Mathf::Rad2Deg;
        rig.roteuler.y += engine::Mathf::DeltaAngle(yawNow, yawWant);
        rig.roteuler.x += pitchWant - pitchNow;
        rig.transform().SetEulerAngles(rig.roteuler);
        runtime.Step();
    }
}

}  // namespace testing_support
