// The home screen's character holds its gun as a figure aims in the city: the barrel along the aim
// at the home's target, the right hand on the gun, whichever of the five guns it drew.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/HumanoidPose.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/combat/WeaponModel.h"
#include "game/content/WeaponModelParam.h"
#include "game/ui/HomeChara.h"
#include "tests/common/GameRuntime.h"

namespace {

using engine::Vector3;

/// Poses the figure as the runtime does every frame (between frames here).
void Pose(engine::FullBodyIK& ik) {
    engine::Transform& figure = *ik.spine->parent()->parent();
    const engine::HumanoidSkeleton skeleton = engine::HumanoidSkeleton::Find(figure);
    const auto* animator = figure.GetComponentInParent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    engine::PoseSkeleton(skeleton, animator->currentStateName(), animator->normalizedTime(),
                         animator->GetFloat("Speed"));
    engine::ApplyIK(ik);
}

/// Metres from `p` to the drawn box of `model` (0 inside it).
float ToModel(const game::WeaponModel& model, const Vector3& p) {
    const std::string asset = model.gameObject().name.substr(std::string("Weapon_").size());
    const Vector3 half = engine::Resources::Load<game::WeaponModelParam>("WeaponModel/" + asset)->size * 0.5f;
    const Vector3 local = model.transform().InverseTransformPoint(p);
    const Vector3 inside{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                         std::clamp(local.z, -half.z, half.z)};
    return Vector3::Distance(local, inside);
}

TEST(HomeChara, TheCharacterAimsEachGunAlongTheAimWithItsHandOnIt) {
    testing_support::GameRuntime session{"brakvale-home-chara"};
    engine::Runtime& runtime = session.runtime();
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed < 80 && seen.size() < game::HomeChara::WEAPON_IDS.size(); ++seed) {
        engine::Random::InitState(seed);
        ASSERT_TRUE(runtime.LoadNow("Home"));
        runtime.Advance(1.0f);
        auto* chara = engine::FindObjectOfType<game::HomeChara>();
        ASSERT_NE(chara, nullptr);
        if (!seen.insert(chara->weaponID).second) {
            continue;
        }
        SCOPED_TRACE(chara->weaponID);
        ASSERT_TRUE(chara->ik && chara->aimTarget);
        Pose(*chara->ik);
        const auto* model = engine::FindObjectOfType<game::WeaponModel>();
        ASSERT_NE(model, nullptr);
        const Vector3 toTarget = chara->aimTarget->position() - model->transform().position();
        EXPECT_LT(Vector3::Angle(model->transform().forward(), toTarget), 10.0f) << "not along the aim";
        const float grip = chara->weaponID == 10 ? 0.08f : 0.03f;  // the launcher rests on the shoulder
        EXPECT_LT(ToModel(*model, chara->ik->rightHandBone->position()), grip) << "the hand is off the gun";
    }
    EXPECT_EQ(seen.size(), game::HomeChara::WEAPON_IDS.size());
}

}  // namespace
