// Weapons on the body as the runtime poses it (the skeleton posed from the animator, then the IK):
// a carried gun sits in the hand or across the back, the bat hangs from the hand by its handle, an
// aimed gun lies along the aim with the hands on it, a rifle's stock at the shoulder, and the bat's
// swing sweeps its striking end through the space in front of the chest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/HumanoidPose.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "game/combat/WeaponId.h"
#include "game/combat/WeaponModel.h"
#include "game/content/WeaponModelParam.h"
#include "tests/game/combat/WeaponFixture.h"

namespace weapon_test {
namespace {

namespace WeaponId = game::WeaponId;

class WeaponPose : public WeaponFixture {
  protected:
    /// Poses the player's body as the runtime does every frame (between frames here).
    void PoseBody() {
        engine::Transform& figure = *ik().spine->parent()->parent();
        const engine::HumanoidSkeleton skeleton = engine::HumanoidSkeleton::Find(figure);
        ASSERT_TRUE(skeleton.complete());
        const auto* animator = figure.GetComponentInParent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        engine::PoseSkeleton(skeleton, animator->currentStateName(), animator->normalizedTime(),
                             animator->GetFloat("Speed"));
        engine::ApplyIK(ik());
    }
    engine::Transform& Model() { return weapon().weaponModel->transform(); }
    /// The drawn size of the held model ("Weapon_Pistol" is drawn from "WeaponModel/Pistol").
    Vector3 Size() {
        const std::string asset = weapon().weaponModel->name.substr(std::string("Weapon_").size());
        return engine::Resources::Load<game::WeaponModelParam>("WeaponModel/" + asset)->size;
    }
    /// Metres from `p` to the drawn box of the held model (0 inside it).
    float ToModel(const Vector3& p) {
        const Vector3 local = Model().InverseTransformPoint(p);
        const Vector3 half = Size() * 0.5f;
        const Vector3 inside{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                             std::clamp(local.z, -half.z, half.z)};
        return Vector3::Distance(local, inside);
    }
};

TEST_F(WeaponPose, CarriedWeaponsSitInTheHandOrAcrossTheBack) {
    enum class Place { Hand, HangingFromHand, Back };
    struct Case {
        int id;
        Place place;
    };
    const auto handOrBack = [](bool back) { return back ? Place::Back : Place::Hand; };
    for (bool backCarrier : {true, false}) {
        weapon().isPlayer = backCarrier;  // a figure that is neither the player nor a Walker
        for (const Case c :
             {Case{WeaponId::Pistol, Place::Hand}, Case{WeaponId::SMG, Place::Hand},
              Case{WeaponId::Assault, handOrBack(backCarrier)},
              Case{WeaponId::Shotgun, handOrBack(backCarrier)}, Case{WeaponId::Sniper, Place::Back},
              Case{WeaponId::RPG, handOrBack(backCarrier)}, Case{WeaponId::Bat, Place::HangingFromHand}}) {
            SCOPED_TRACE(std::to_string(c.id) + (backCarrier ? " player" : " other"));
            Equip(c.id, 5);
            PoseBody();
            const Vector3 front = player().transform().forward();
            if (c.place == Place::Hand) {
                EXPECT_LT(ToModel(ik().rightHandBone->position()), 0.03f) << "not in the hand";
                EXPECT_GT(Vector3::Dot(Model().forward(), front), 0.7f) << "the muzzle points to the front";
                continue;
            }
            if (c.place == Place::HangingFromHand) {
                // Held by the handle, its length down along the leg, the end a little to the front.
                const Vector3 hand = ik().rightHandBone->position();
                EXPECT_LT(ToModel(hand), 0.03f) << "not in the hand";
                EXPECT_LT(Model().InverseTransformPoint(hand).z, -0.25f * Size().z)
                    << "not held by the handle";
                EXPECT_GT(Vector3::Dot(Model().forward(), Vector3::down), 0.7f) << "not hanging down";
                EXPECT_GT(Vector3::Dot(Model().forward(), front), 0.1f) << "the end points back into the leg";
                continue;
            }
            // Slung across the back: just behind the chest, against it, not in it.
            const Vector3 local = ik().chest->InverseTransformPoint(Model().position());
            EXPECT_LT(local.z, -0.17f) << "inside the body";
            EXPECT_GT(local.z, -0.3f) << "floating behind the body";
            EXPECT_LT(std::fabs(local.x), 0.1f);
            EXPECT_LT(std::fabs(local.y), 0.15f);
            EXPECT_GT(ToModel(ik().chest->position()), 0.12f);
        }
    }
}

TEST_F(WeaponPose, AimedGunsLieAlongTheAimWithTheHandsOnThem) {
    struct Case {
        int id;
        float grip;  // metres from each hand to the gun, at most
        bool stockAtShoulder;
    };
    // The launcher rests on the shoulder with both hands under it.
    for (const Case c : {Case{WeaponId::Pistol, 0.03f, false}, Case{WeaponId::Assault, 0.03f, true},
                         Case{WeaponId::Shotgun, 0.03f, true}, Case{WeaponId::Sniper, 0.03f, true},
                         Case{WeaponId::SMG, 0.03f, false}, Case{WeaponId::RPG, 0.08f, false}}) {
        SCOPED_TRACE(c.id);
        Equip(c.id, 5);
        Aim(60);
        PoseBody();
        const Vector3 toTarget = ik().aim.TargetPosition() - Model().position();
        EXPECT_LT(engine::Vector3::Angle(Model().forward(), toTarget), 8.0f) << "not along the aim";
        EXPECT_LT(ToModel(ik().rightHandBone->position()), c.grip) << "the right hand is off the gun";
        EXPECT_LT(ToModel(ik().leftHandBone->position()), c.grip + 0.05f) << "the left hand is off the gun";
        if (c.stockAtShoulder) {
            const Vector3 stock = Model().position() - Model().forward() * (0.5f * Size().z);
            EXPECT_LT(Vector3::Distance(stock, ik().rightUpperArm->position()), 0.15f)
                << "the stock is off the shoulder";
        }
        Click("AimBtn");
        runtime().Step(2);
    }
}

TEST_F(WeaponPose, TheBatsSwingSweepsItsStrikingEndThroughTheSpaceInFrontOfTheChest) {
    Equip(WeaponId::Bat, -1);
    const auto param = engine::Resources::Load<game::WeaponModelParam>("WeaponModel/Bat");
    ASSERT_NE(param, nullptr);
    engine::Transform& figure = *ik().spine->parent()->parent();
    const engine::HumanoidSkeleton skeleton = engine::HumanoidSkeleton::Find(figure);
    const Vector3 feet = player().transform().position();
    const Vector3 front = player().transform().forward();
    // The swing passes the front a third of the way through the motion.
    engine::PoseSkeleton(skeleton, "Bat", 0.31f, 0.0f);
    const Vector3 strike = Model().TransformPoint(param->hitBox) - feet;
    EXPECT_GT(Vector3::Dot(strike, front), 0.6f) << "the striking end is not out in front";
    EXPECT_GT(strike.y, 0.9f) << "below the chest";
    EXPECT_LT(strike.y, 1.7f) << "above the head";
}

}  // namespace
}  // namespace weapon_test
