// Bodies are posed by the simulation itself: the player's pistol, held in the posed hand, sits at
// the same height whether or not the runtime draws, and drawing (which reads the pose) moves
// nothing the game sees. The same aim then lands the same shots in the headless runner and the game.

#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/BodyPoser.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/WeaponModel.h"
#include "tests/common/GameRuntime.h"

namespace {

using engine::GameObject;
using engine::Vector3;

struct Held {
    float muzzleHeight;    // metres above the player's feet
    float muzzleFromHand;  // metres from the right hand bone
};

/// Plays the first seconds of Play, aiming the pistol; `onRender` runs where a front end draws.
Held AimThePistol(const std::function<void()>& onRender) {
    testing_support::GameRuntime session{"brakvale-body-pose"};
    engine::Runtime& runtime = session.runtime();
    runtime.onRender = onRender;
    EXPECT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(1.0f);
    GameObject* player = GameObject::Find("Player");
    EXPECT_NE(player, nullptr);
    if (!player) {
        return {};
    }
    player->GetComponent<game::AttackCtrlPlayer>()->AimBtn();
    runtime.Advance(0.5f);
    const auto& equip = *player->GetComponent<game::EquipWeapon>();
    EXPECT_TRUE(equip.weaponModelScript);
    const Vector3 muzzle = equip.weaponModelScript->muzzle->position();
    const engine::Transform* hand =
        engine::HumanoidSkeleton::Find(player->transform())[engine::HumanoidSkeleton::Bone::RightHand];
    EXPECT_NE(hand, nullptr);
    return {muzzle.y - player->transform().position().y,
            hand ? Vector3::Distance(muzzle, hand->position()) : 1e9f};
}

TEST(BodyPoseScenario, TheAimedPistolSitsInThePosedHandWhetherOrNotTheRuntimeDraws) {
    const Held headless = AimThePistol(nullptr);
    // A front end that poses again just before drawing, as one posing at draw time would.
    const Held drawn = AimThePistol([] { engine::Runtime::Current().Get<engine::BodyPoser>().PoseAll(); });

    EXPECT_FLOAT_EQ(drawn.muzzleHeight, headless.muzzleHeight) << "drawing moved the gun";
    // Raised to the shoulder along the aim, not hanging at the hip in the rest pose (about 1 m).
    EXPECT_GT(headless.muzzleHeight, 1.25f);
    EXPECT_LT(headless.muzzleHeight, 1.7f);
    EXPECT_LT(headless.muzzleFromHand, 0.3f) << "the muzzle is not at the hand";
}

}  // namespace
