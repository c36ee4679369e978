/*
 * Builds armed fighter figures and checks how calls on CharaAnim and CharaBody show up in the
 * Animator, the hand IK and the colliders used for striking. Triggers and timed effects need the
 * runtime to step or advance before their result can be read, while IK presets, speeds and
 * collider switches are checked right after the call. The tests also take parts away, such as the
 * animator, its controller or the weapon model, and expect the calls to do nothing then. Every
 * test makes its own figure, so no state passes from one to another.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/character/CharaBody.h"
#include "game/combat/WeaponId.h"
#include "tests/game/character/CharaFixture.h"

namespace character_test {
namespace {

using IKState = game::CharaBody::IKState;

// Short ways from a figure to the parts under test: the setter knows the body object, the body
// carries the CharaBody, and that holds the IK. Body and IK follow these links without checking
// them, so the figure must have been built with a body, as Fighter() does.
class AnimationIKTest : public CharaFixture {
  protected:
    GameObject& Fighter() {
        return MakeFigure({.type = CharaSetter::Type::Fighter, .body = 0, .armed = true});
    }
    static game::CharaBody& Body(GameObject& figure) {
        return *Setter(figure).body->GetComponent<game::CharaBody>();
    }
    static engine::FullBodyIK& IK(GameObject& figure) { return *Body(figure).ik; }
};

TEST_F(AnimationIKTest, AimMotionFiresTheTriggerOfTheWeapon) {
    struct Case {
        int id;
        const char* trigger;
    };
    namespace WeaponId = game::WeaponId;
    // Pistol, RPG and grenade have triggers of their own; the other five weapons share AimShotgun.
    const Case cases[] = {{WeaponId::Pistol, "AimPistol"},   {WeaponId::RPG, "AimRPG"},
                          {WeaponId::Grenade, "AimGrenade"}, {WeaponId::Assault, "AimShotgun"},
                          {WeaponId::Shotgun, "AimShotgun"}, {WeaponId::Sniper, "AimShotgun"},
                          {WeaponId::SMG, "AimShotgun"},     {WeaponId::C4, "AimShotgun"}};
    GameObject& figure = Fighter();
    auto& charaAnim = *figure.GetComponent<game::CharaAnim>();
    // One figure goes through all the weapons without lowering its aim in between, so each aim
    // state must also be reachable from the one before.
    for (const Case& c : cases) {
        charaAnim.AimMotion(c.id);
        // Read before the step, while the trigger is still waiting; the step then turns it into a
        // state. Trigger and state have the same name, so one string checks both.
        EXPECT_EQ(charaAnim.anim->pendingTriggers().back(), c.trigger) << "weapon " << c.id;
        runtime().Step(1);
        EXPECT_EQ(charaAnim.anim->currentStateName(), c.trigger) << "the body controller has the aim state";
    }
    charaAnim.UnAimMotion();
    runtime().Step(1);
    EXPECT_EQ(charaAnim.anim->currentStateName(), "Locomotion");
}

TEST_F(AnimationIKTest, SpeedReachesTheAnimatorAndIsIgnoredWithoutOne) {
    GameObject& figure = Fighter();
    auto& charaAnim = *figure.GetComponent<game::CharaAnim>();
    charaAnim.SetSpeed(0.7f);
    EXPECT_FLOAT_EQ(charaAnim.anim->GetFloat("Speed"), 0.7f);

    GameObject& bare = GameObject::Create("NoBody");
    auto& lone = bare.AddComponent<game::CharaAnim>();
    lone.SetSpeed(0.7f);  // no animator: nothing happens, nothing breaks
    lone.SetAnim(game::CharaAnim::PUNCH);
    EXPECT_FALSE(lone.anim);
}

// Every later SetSpeed writes where the first one left the parameter: the writes must keep going
// to the animator the figure has now, and keep the animator's own refusals.
TEST_F(AnimationIKTest, RepeatedSpeedsFollowTheAnimatorTheFigureHasNow) {
    GameObject& figure = Fighter();
    auto& charaAnim = *figure.GetComponent<game::CharaAnim>();
    // Kept as a reference of its own, so this animator can still be read after the figure has been
    // given another one.
    engine::Animator& first = *charaAnim.anim;
    charaAnim.SetSpeed(0.2f);
    charaAnim.SetSpeed(0.4f);
    EXPECT_FLOAT_EQ(first.GetFloat("Speed"), 0.4f);
    charaAnim.SetSpeed(std::nanf(""));
    EXPECT_FLOAT_EQ(first.GetFloat("Speed"), 0.4f) << "a non-finite speed is ignored";

    GameObject& other = GameObject::Create("OtherBody");
    // Shares the first animator's controller and so has the same Speed parameter, while the value
    // is held by each animator separately.
    auto& second = other.AddComponent<engine::Animator>(first.controller);
    charaAnim.anim = &second;
    charaAnim.SetSpeed(0.6f);
    // Two writes again: the first after the change and a repeated one must both land in the new
    // animator.
    charaAnim.SetSpeed(0.8f);
    EXPECT_FLOAT_EQ(second.GetFloat("Speed"), 0.8f);
    EXPECT_FLOAT_EQ(first.GetFloat("Speed"), 0.4f) << "the animator left behind is not written";

    const auto controller = second.controller;
    second.controller = nullptr;
    charaAnim.SetSpeed(0.1f);
    // The controller is put back before the value is read, so the check sees what the animator
    // kept through the gap: 0.8 and not the 0.1 written meanwhile.
    second.controller = controller;
    EXPECT_FLOAT_EQ(second.GetFloat("Speed"), 0.8f) << "without a controller the speed is ignored";

    engine::Destroy(other);
    runtime().Step(1);
    // Once the object has been destroyed, the figure's reference to its animator reads as empty,
    // and that is what the next SetSpeed has to notice.
    EXPECT_FALSE(charaAnim.anim);
    charaAnim.SetSpeed(0.5f);  // its animator is gone: nothing happens

    // Having lost an animator must not stop later writes: given the first one again, the figure
    // drives it as before.
    charaAnim.anim = &first;
    charaAnim.SetSpeed(0.3f);
    EXPECT_FLOAT_EQ(first.GetFloat("Speed"), 0.3f);
}

TEST_F(AnimationIKTest, IKPresetsSetHandWeightsAndTargets) {
    struct Case {
        IKState state;
        float left;
        float right;
        bool movesLeft;
        bool movesRight;
    };
    // EquipSMG places the left hand only and gives the right one no weight. None turns both
    // weights off and leaves the targets where they are.
    const Case cases[] = {{IKState::Escape, 1.0f, 1.0f, true, true},
                          {IKState::EquipSMG, 1.0f, 0.0f, true, false},
                          {IKState::AimRPG, 1.0f, 1.0f, true, true},
                          {IKState::None, 0.0f, 0.0f, false, false}};
    for (const Case& c : cases) {
        // A new figure for each state, since the presets move the targets and a second preset
        // would start from the places of the first.
        GameObject& figure = Fighter();
        game::CharaBody& body = Body(figure);
        // A half weight matches none of the expected 0 and 1, so a preset that left a weight
        // unwritten would show, also where the answer is 0.
        body.SetIKWeight(0.5f, 0.5f);
        // Copies taken before the state changes, to measure afterwards whether each target moved.
        const Vector3 left = body.target_leftHand->localPosition();
        const Vector3 right = body.target_rightHand->localPosition();
        body.ChangeIKState(c.state);
        const engine::FullBodyIK& ik = IK(figure);
        EXPECT_FLOAT_EQ(ik.leftHand.positionWeight, c.left);
        EXPECT_FLOAT_EQ(ik.leftHand.rotationWeight, c.left);
        EXPECT_FLOAT_EQ(ik.rightHand.positionWeight, c.right);
        EXPECT_FLOAT_EQ(ik.rightHand.rotationWeight, c.right);
        // Compares two truth values, so a target that moves when it should stay fails just like
        // one that stays when it should move.
        EXPECT_EQ(Vector3::Distance(left, body.target_leftHand->localPosition()) > 1e-4f, c.movesLeft);
        EXPECT_EQ(Vector3::Distance(right, body.target_rightHand->localPosition()) > 1e-4f, c.movesRight);
    }
}

TEST_F(AnimationIKTest, PresetPlacementsAreTheListedOnes) {
    GameObject& figure = Fighter();
    game::CharaBody& body = Body(figure);
    body.ChangeIKState(IKState::EquipSMG);
    EXPECT_LT(Vector3::Distance(body.target_leftHand->localPosition(), {0.1606f, 0.1002f, 0.3969f}), 1e-5f);
    const engine::Quaternion smg = engine::Quaternion::Euler(-67.797f, 212.043f, -96.197f);
    // q and -q are the same rotation, hence the absolute value. A dot product of 0.9999 allows
    // about 1.6 degrees of difference.
    EXPECT_GT(std::abs(engine::Quaternion::Dot(body.target_leftHand->localRotation(), smg)), 0.9999f);

    body.ChangeIKState(IKState::AimRPG);
    // The RPG pose is compared with marker transforms on the body instead of fixed numbers, so
    // moving a marker moves the expected pose too.
    EXPECT_LT(Vector3::Distance(body.target_rightHand->localPosition(), body.Pos_RPG_Aim_RH->localPosition()),
              1e-5f);
    EXPECT_GT(std::abs(engine::Quaternion::Dot(body.target_leftHand->localRotation(),
                                               body.Pos_RPG_Aim_LH->localRotation())),
              0.9999f);
}

TEST_F(AnimationIKTest, PunchAnimationOpensTheFistOnlyDuringItsWindow) {
    GameObject& figure = Fighter();
    game::CharaBody& body = Body(figure);
    figure.GetComponent<game::CharaAnim>()->SetAnim(game::CharaAnim::PUNCH);
    std::vector<bool> states;
    for (int i = 0; i < 45; ++i) {
        runtime().Step(1);
        // The collider is sampled after every step, so the list shows when in the swing the fist
        // was open.
        states.push_back(body.punchCol->enabled());
    }
    // 6 to 19 open samples of the 45 pass. Together with a closed first and last sample, this
    // means the window opens and shuts within the sampled time.
    const auto on = std::count(states.begin(), states.end(), true);
    EXPECT_GT(on, 5) << "the fist opens for part of the swing";
    EXPECT_LT(on, 20);
    EXPECT_FALSE(states.front());
    EXPECT_FALSE(states.back()) << "and is off again afterwards";

    body.PunchCol("active");
    EXPECT_TRUE(body.punchCol->enabled());
    // A word other than "active" closes the fist, even one with no meaning of its own.
    body.PunchCol("something");
    EXPECT_FALSE(body.punchCol->enabled());
}

TEST_F(AnimationIKTest, MeleeEventSwitchesTheHeldModelCollider) {
    GameObject& figure = Fighter();
    auto& weapon = *figure.GetComponent<game::EquipWeapon>();
    GameObject& bat = GameObject::Create("BatModel");
    auto& col = bat.AddComponent<engine::SphereCollider>(Vector3::zero, 0.2f);
    col.SetIsTrigger(true);
    // Starts switched off, so that "on" has something to change.
    col.SetEnabled(false);
    weapon.weaponModel = bat;

    // The message goes to the body, but the collider is on the model held by EquipWeapon. That
    // model was set after the figure was built, so it has to be looked up when the message
    // arrives.
    Setter(figure).body->SendMessage("MeleeColState", "on");
    EXPECT_TRUE(col.enabled());
    Setter(figure).body->SendMessage("MeleeColState", "off");
    EXPECT_FALSE(col.enabled());
    weapon.weaponModel = nullptr;
    Setter(figure).body->SendMessage("MeleeColState", "on");  // bare hands: nothing to switch
}

TEST_F(AnimationIKTest, ExclamationShowsUnderTheHeadForItsDuration) {
    GameObject& figure = Fighter();
    game::CharaBody& body = Body(figure);
    // The head may have other children already, so the mark is recognised as one child more than
    // before and as the last in the list.
    const size_t before = IK(figure).head->children().size();
    body.ShowExclamation(1.0f);
    ASSERT_EQ(IK(figure).head->children().size(), before + 1);
    // A Ref and not a plain pointer, because the mark is destroyed during the test and the Ref can
    // then still be asked whether it exists.
    engine::Ref<GameObject> mark = IK(figure).head->children().back()->gameObject();
    // The checks fall at 0.9 and 1.1 s, on either side of the 1 s duration, so neither depends on
    // the exact step in which the mark goes.
    runtime().Advance(0.9f);
    EXPECT_TRUE(mark);
    runtime().Advance(0.2f);
    EXPECT_FALSE(mark);
}

}  // namespace
}  // namespace character_test
