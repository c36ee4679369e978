// Weapons on the player: carry and aim places, serial fire and its stops, ammunition in the store,
// grenades (range clamp, the last one hiding the model), the sniper bullet at the aim point, the
// launcher's rocket, bombs, the wait gauge, the crosshair ray and colour, punches and bat swings.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaBody.h"
#include "game/character/CharaCtrl.h"
#include "game/combat/C4Manager.h"
#include "game/combat/GrenadeThrow.h"
#include "game/combat/MeleeCol.h"
#include "game/combat/ObjStatus.h"
#include "game/combat/RPGModel.h"
#include "game/combat/WeaponId.h"
#include "game/combat/WeaponModel.h"
#include "game/content/WeaponModelParam.h"
#include "game/player/ScopeMag.h"
#include "tests/game/combat/WeaponFixture.h"

namespace weapon_test {
namespace {

using game::WeaponModel;

namespace WeaponId = game::WeaponId;

// Plays the player's weapons in a running scene and checks what each one leaves behind. A typical
// test equips a weapon with a given stock, raises it, presses and releases the attack button,
// moves the runtime on, then reads back the stock, the transforms, the IK weights, the HUD or the
// spawned objects. The weapon, attack and IK objects are shared through the fixture, so a test
// that goes through several weapons lowers the aim and ends the wait before it equips the next.
// Bullet directions, grenade range and scatter are checked by direct calls instead of button
// presses.
class Weapons : public WeaponFixture {};

// Loads the parameter asset and the object template under the same name, then instantiates the
// template, so a name missing from either folder stops the test with that name in the trace.
TEST_F(Weapons, EveryModelTemplateLoadsWithItsValues) {
    const char* names[] = {"Pistol", "Assault1", "Shotgun1", "SniperRifle", "SMG",
                           "RPG",    "Grenade",  "C4",       "Bat"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto param = engine::Resources::Load<game::WeaponModelParam>(std::string("WeaponModel/") + name);
        ASSERT_NE(param, nullptr) << engine::Resources::LastError();
        auto tpl = engine::Resources::Load<engine::Template>(std::string("Weapons/") + name);
        ASSERT_NE(tpl, nullptr);
        GameObject& model = engine::Instantiate(*tpl);
        auto* script = model.GetComponent<WeaponModel>();
        ASSERT_NE(script, nullptr);
        // Compares two truth values, so it fails both when the bat has a bullet and when another
        // weapon lacks one. The grenade and the C4 count as having one.
        EXPECT_EQ(script->bullet == nullptr, std::string(name) == "Bat");  // every shot has a projectile
        EXPECT_TRUE(script->muzzle);
        // An interval above zero marks a weapon that keeps firing while the button is held. Giving
        // one to a single-fire weapon, or losing it on the assault rifle or the SMG, fails here.
        EXPECT_EQ(script->serialShotInterval > 0.0f,
                  std::string(name) == "Assault1" || std::string(name) == "SMG");
    }
}

// Starts from a pistol so that there is a model to remove. The handle is read one frame after the
// switch, and it must then test false instead of pointing at a dead object.
TEST_F(Weapons, BareHandsRemoveTheModel) {
    Equip(WeaponId::Pistol, 5);
    ASSERT_TRUE(weapon().weaponModel);
    weapon().SetWeapon(WeaponId::BareHands);
    runtime().Step(1);
    EXPECT_FALSE(weapon().weaponModel);
    EXPECT_EQ(weapon().equipingId, WeaponId::BareHands);
    EXPECT_EQ(weapon().serialShotInterval, 0.0f);
}

// Where each weapon hangs, carried and raised, for the player (a back-carrier) and for a figure that
// is not one (a Chaser or Defender fighter).
TEST_F(Weapons, CarryAndAimPlacesFollowTheWeaponAndTheCarrier) {
    // The two middle flags give the carried place for each kind of carrier, true for the chest and
    // false for the right hand. The last flag gives the raised place, which is the same for both
    // carriers.
    struct Case {
        int id;
        bool backOfBackCarrier;
        bool backOfOthers;
        bool aimOnBack;
    };
    // The sniper rifle hangs on the back for everyone, the assault rifle and shotgun only for a
    // back-carrier. The RPG is the odd one: another figure carries it in the right hand, raises it
    // onto the chest and gets it back in the hand on UnAim.
    const Case cases[] = {
        {WeaponId::Pistol, false, false, false},  {WeaponId::Assault, true, false, false},
        {WeaponId::Shotgun, true, false, false},  {WeaponId::Sniper, true, true, false},
        {WeaponId::SMG, false, false, false},     {WeaponId::RPG, true, false, true},
        {WeaponId::Grenade, false, false, false}, {WeaponId::Bat, false, false, false},
    };
    // The carrier flag is set before Equip, because the carried place is checked straight after
    // equipping, before any call to Aim.
    for (bool backCarrier : {true, false}) {
        weapon().isPlayer = backCarrier;  // a figure that is neither the player nor a Walker
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + (backCarrier ? " player" : " other"));
            Equip(c.id, 5);
            ASSERT_TRUE(weapon().weaponModel);
            const bool back = backCarrier ? c.backOfBackCarrier : c.backOfOthers;
            EXPECT_EQ(weapon().weaponModel->transform().parent(),
                      back ? ik().chest.get() : ik().rightHandBone.get());
            EXPECT_EQ(weapon().weaponModelScript->equipPlace,
                      back ? WeaponModel::EquipPlace::Back : WeaponModel::EquipPlace::Hand);
            // The model keeps separate offsets for back and hand. They are local to the parent
            // bone, so the right offset under the wrong parent would still put the weapon in the
            // wrong place; that is why parent and offset are both checked.
            const Vector3 carried =
                back ? weapon().weaponModelScript->equipPos_back : weapon().weaponModelScript->equipPos_hand;
            EXPECT_EQ(weapon().weaponModel->transform().localPosition(), carried);
            // Raising swaps the parent and the offset together. aimPos is a single value whether
            // the weapon came from the back or the hand, so only the parent depends on the weapon
            // here.
            weapon().Aim();
            EXPECT_EQ(weapon().weaponModel->transform().parent(),
                      c.aimOnBack ? ik().chest.get() : ik().rightHandBone.get());
            EXPECT_EQ(weapon().weaponModel->transform().localPosition(), weapon().weaponModelScript->aimPos);
            // Lowering must restore the parent that Equip chose. A weapon left on the aiming bone
            // would break every later carry for the RPG and the back-carried guns.
            weapon().UnAim();
            EXPECT_EQ(weapon().weaponModel->transform().parent(),
                      back ? ik().chest.get() : ik().rightHandBone.get());
        }
    }
}

// Guns are aimed through the aim part of the IK and the grenade through the look-at part, so the
// two weights must not be raised together. While raised, a weight only has to pass 0.9; once
// lowered it must be exactly 0.
TEST_F(Weapons, AimingRaisesTheIKWeightAndUnAimDropsIt) {
    Equip(WeaponId::Pistol, 5);
    Aim(90);
    EXPECT_GT(ik().aim.positionWeight, 0.9f);
    // The solver has to turn the transform that belongs to the equipped model. One kept from an
    // earlier weapon would point the wrong object at the target.
    EXPECT_EQ(ik().aimTransform, weapon().weaponModelScript->aimTransform);
    // The aim target follows the aim point along the crosshair ray.
    EXPECT_LT(Vector3::Distance(ik().aim.target->position(), attack().GetAimTargetPos()), 0.05f);
    Click("AimBtn");
    EXPECT_EQ(ik().aim.positionWeight, 0.0f);
    EXPECT_EQ(weapon().weight, 0.0f);
    // The grenade drives the look-at part instead.
    Equip(WeaponId::Grenade, 3);
    // The aim weight is checked again after the look-at weight, to show that the grenade leaves
    // the gun's part at the 0 it reached on UnAim.
    Aim();
    EXPECT_GT(ik().lookAt.positionWeight, 0.9f);
    EXPECT_EQ(ik().aim.positionWeight, 0.0f);
}

// The SMG pins only the left hand, the RPG pins both. The SMG is lowered and its left weight seen
// at 0 before the RPG is equipped, so the later 1 must come from raising the RPG.
TEST_F(Weapons, SmgAndLauncherSetTheirHandPresetsWhenRaised) {
    Equip(WeaponId::SMG, 5);
    Aim();
    EXPECT_EQ(ik().leftHand.positionWeight, 1.0f);
    EXPECT_EQ(ik().rightHand.positionWeight, 0.0f);
    Click("AimBtn");
    EXPECT_EQ(ik().leftHand.positionWeight, 0.0f);
    Equip(WeaponId::RPG, 2);
    Aim();
    EXPECT_EQ(ik().leftHand.positionWeight, 1.0f);
    EXPECT_EQ(ik().rightHand.positionWeight, 1.0f);
}

TEST_F(Weapons, EveryPistolShotTakesOneRoundFromTheStore) {
    Equip(WeaponId::Pistol, 4);
    Aim();
    // With four rounds the expected stock runs 3, 2, 1, 0. The button is released on each pass, so
    // each round comes from a press of its own.
    for (int expected = 3; expected >= 0; --expected) {
        PressAttack();
        ReleaseAttack();
        runtime().Step(1);
        EXPECT_EQ(Stock(WeaponId::Pistol), expected);
    }
    EXPECT_EQ(Hud("WeaponAmmoTxt").GetComponent<engine::Text>()->text, "0");
    // Empty: the press takes nothing and fires nothing.
    const size_t before = BulletsOf(WeaponId::Pistol).size();
    PressAttack();
    ReleaseAttack();
    EXPECT_EQ(BulletsOf(WeaponId::Pistol).size(), before);
    EXPECT_EQ(Stock(WeaponId::Pistol), 0);
}

TEST_F(Weapons, HoldingTheAttackButtonWithThreeRoundsFiresExactlyThree) {
    Equip(WeaponId::Assault, 3);
    Aim();
    // Sampled before each step, so after the loop it holds the rounds used before the last frame.
    // Being 3 there as well as after the loop shows that the firing had already ended and was not
    // cut off by the end of the loop.
    int shots = 0;
    PressAttack();
    for (int frame = 0; frame < 120; ++frame) {
        shots = 3 - Stock(WeaponId::Assault);
        runtime().Step(1);
    }
    EXPECT_EQ(3 - Stock(WeaponId::Assault), 3);
    EXPECT_EQ(shots, 3);
    EXPECT_FALSE(weapon().serialShooting);  // ended by the empty stock, not by the release
    EXPECT_EQ(Hud("WeaponAmmoTxt").GetComponent<engine::Text>()->text, "0");
    ReleaseAttack();
}

// Covers two of the ways out of serial fire: letting go of the button, and being hit while it is
// still held down.
TEST_F(Weapons, SerialFireStopsOnReleaseAndOnAHit) {
    Equip(WeaponId::SMG, 500);
    Aim();
    PressAttack();
    runtime().Advance(0.5f);
    EXPECT_TRUE(weapon().serialShooting);
    ReleaseAttack();
    EXPECT_FALSE(weapon().serialShooting);
    // The timer goes back to 0 on release, so time gathered in one burst is not carried into the
    // next.
    EXPECT_EQ(weapon().elapsedTime, 0.0f);
    // Taken after the release and compared half a second later. A flag that was cleared while
    // rounds kept leaving the store would pass the checks above but fail this one.
    const int afterRelease = Stock(WeaponId::SMG);
    runtime().Advance(0.5f);
    EXPECT_EQ(Stock(WeaponId::SMG), afterRelease);

    PressAttack();
    runtime().Advance(0.3f);
    ASSERT_TRUE(weapon().serialShooting);
    // The button stays down during this hit, so the stop can only come from the damage. The
    // release below comes after the check and plays no part in it.
    player().GetComponent<game::ObjStatus>()->Attacked(game::AttackedData(game::Damager::Source::NPC, 1.0f));
    EXPECT_FALSE(weapon().serialShooting);
    ReleaseAttack();
}

TEST_F(Weapons, SingleFireWeaponsNeverStartSerialFire) {
    // These are guns whose interval is zero in the templates. The flag is read while the button is
    // still down, since a release would clear it and hide a wrong start.
    for (int id : {WeaponId::Pistol, WeaponId::Shotgun, WeaponId::Sniper, WeaponId::RPG}) {
        SCOPED_TRACE(id);
        Equip(id, 5);
        Aim();
        PressAttack();
        EXPECT_FALSE(weapon().serialShooting);
        ReleaseAttack();
        Click("AimBtn");
        // Ends the wait left by the shot, so the next weapon in the list is not held back by it.
        attack().FinishWait();
    }
}

TEST_F(Weapons, AFirstShotLandsWhereTheCrosshairRayHitsAndTheSkyTwentyAlong) {
    Equip(WeaponId::Pistol, 5);
    Aim();
    Vector3 origin, direction;
    Ray(origin, direction);
    // Nothing stands in the ray yet, so the impact point falls back to a fixed 20 along the ray
    // from its origin.
    EXPECT_LT(Vector3::Distance(attack().GetImapactPoint_First(), origin + direction * 20.0f), 1e-3f);
    // A wall straight ahead of the camera, 30 m along the ray.
    GameObject& wall = testing_support::Box("Wall", origin + direction * 30.0f, {20.0f, 20.0f, 0.5f});
    // Turned to face the ray so that its near side is square to it. The box is 0.5 thick and
    // centred at 30, which puts the hit at 30 - 0.25 = 29.75; a slanted wall would be met at
    // another distance.
    wall.transform().SetRotation(engine::Quaternion::LookRotation(direction));
    const Vector3 impact = attack().GetImapactPoint_First();
    EXPECT_NEAR(Vector3::Distance(impact, origin), 30.0f - 0.25f, 0.05f);
    // Rebuilds the point from its own distance along the ray. A hit at the right distance but off
    // to one side would pass the check above and fail here.
    EXPECT_LT(Vector3::Distance(impact, origin + direction * Vector3::Distance(impact, origin)), 1e-2f);
}

TEST_F(Weapons, SerialShotsScatterWithinTheWeaponsBound) {
    struct Case {
        int id;
        float bound;
    };
    for (const Case& c : {Case{WeaponId::SMG, 0.6f}, Case{WeaponId::Assault, 0.5f}}) {
        SCOPED_TRACE(c.id);
        Equip(c.id, 5);
        // The first queued draw goes to the right axis and the second to the up axis, so swapping
        // the draws would flip both signs. For the SMG the result is 0.6 to the right and 0.6
        // down, for the assault rifle 0.5 and 0.5.
        engine::Random::QueueFloat(1.0f);  // both draws at the top of their range (clamped)
        engine::Random::QueueFloat(-1.0f);
        const Vector3 d = attack().GetImpactPointDivergence();
        const Vector3 expected = player().transform().right() * c.bound - player().transform().up() * c.bound;
        EXPECT_LT(Vector3::Distance(d, expected), 1e-4f);
    }
}

// The sniper bullet does not travel from the muzzle: it appears at the impact point, here on a
// wall about 150 away, already facing away from the player.
TEST_F(Weapons, TheSniperBulletIsCreatedAtTheAimPoint) {
    Equip(WeaponId::Sniper, 5);
    Aim();
    Vector3 origin, direction;
    Ray(origin, direction);
    testing_support::Box("FarWall", origin + direction * 150.0f, {60.0f, 60.0f, 0.5f})
        .transform()
        .SetRotation(engine::Quaternion::LookRotation(direction));
    const Vector3 impact = attack().GetImapactPoint_First();
    weapon().SingleShot(impact);
    auto bullets = BulletsOf(WeaponId::Sniper);
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_LT(Vector3::Distance(bullets[0]->transform().position(), impact), 1e-3f);
    // Measured from the player's position and not from the muzzle or the camera. A dot product
    // above 0.999 allows about 2.5 degrees between the two directions.
    const Vector3 along = (impact - player().transform().position()).normalized();
    EXPECT_GT(Vector3::Dot(bullets[0]->transform().forward(), along), 0.999f);
    EXPECT_TRUE(bullets[0]->playerPos.has_value());
    EXPECT_EQ(bullets[0]->source, game::Damager::Source::Player);
}

TEST_F(Weapons, APistolBulletLeavesTheMuzzleTowardTheImpactPoint) {
    Equip(WeaponId::Pistol, 5);
    Aim();
    // A made-up target in front of the player, so the direction can be checked without depending
    // on what the crosshair ray meets.
    const Vector3 target = player().transform().position() + Vector3(0.0f, 1.0f, 12.0f);
    weapon().SingleShot(target);
    auto bullets = BulletsOf(WeaponId::Pistol);
    ASSERT_EQ(bullets.size(), 1u);
    const Vector3 muzzle = weapon().weaponModelScript->muzzle->position();
    EXPECT_LT(Vector3::Distance(bullets[0]->transform().position(), muzzle), 1e-3f);
    EXPECT_GT(Vector3::Dot(bullets[0]->transform().forward(), (target - muzzle).normalized()), 0.999f);
    // A fighter's shot carries the NPC source and no launch position.
    weapon().isPlayer = false;
    weapon().SingleShot(target);
    // The player's own bullet is still in the scene, so the fighter's one is picked out by its
    // source and not by its place in the list.
    bool fighterShot = false;
    for (game::Bullet* b : BulletsOf(WeaponId::Pistol)) {
        if (b->source == game::Damager::Source::NPC) {
            fighterShot = !b->playerPos.has_value();
        }
    }
    EXPECT_TRUE(fighterShot);
    EXPECT_EQ(Stock(WeaponId::Pistol), 4);  // fighters never spend the player's stock
}

// An aimed point beyond fifteen metres is pulled back along the same line, and a nearer one is
// kept. The offset (18, 24) is 30 long, so it is halved to (9, 12), which is 15 long; (3, 8) is
// about 8.5 long and stays as it is.
TEST_F(Weapons, GrenadesLandWithinFifteenMetresOnTheSameLine) {
    Equip(WeaponId::Grenade, 5);
    const Vector3 at = player().transform().position();
    struct Case {
        Vector3 aimed;
        Vector3 expected;
    };
    const Case cases[] = {
        {at + Vector3(0.0f, 0.0f, 30.0f), at + Vector3(0.0f, 0.0f, 15.0f)},
        {at + Vector3(18.0f, 0.0f, 24.0f), at + Vector3(9.0f, 0.0f, 12.0f)},
        {at + Vector3(3.0f, 0.0f, 8.0f), at + Vector3(3.0f, 0.0f, 8.0f)},
    };
    for (const Case& c : cases) {
        weapon().GenerateGrenade(c.aimed);
        game::GrenadeThrow* newest = nullptr;
        for (auto* g : engine::FindObjectsOfType<game::GrenadeThrow>()) {
            newest = g;
        }
        ASSERT_NE(newest, nullptr);
        EXPECT_LT(Vector3::Distance(newest->impactPos, c.expected), 1e-3f);
        const Vector3 from = at + Vector3(0.35f, 1.7f, 0.3f);  // the hand, facing +z
        EXPECT_LT(Vector3::Distance(newest->transform().position(), from), 1e-3f);
        // Destroyed and stepped away before the next pass, so the search above finds one grenade
        // and the last entry is the new one whatever the order of the results.
        engine::Destroy(newest->gameObject());
        runtime().Step(1);
    }
}

// The stock drops when the grenade leaves the hand, somewhere between 0.3 and 0.5 seconds after
// the press, and not at the press itself. The model stays visible as long as one is left.
TEST_F(Weapons, TheLastGrenadeThrownHidesTheModel) {
    Equip(WeaponId::Grenade, 2);
    Aim();
    PressAttack();
    ReleaseAttack();
    runtime().Advance(0.3f);
    EXPECT_EQ(Stock(WeaponId::Grenade), 2);  // still in the hand
    runtime().Advance(0.2f);
    EXPECT_EQ(Stock(WeaponId::Grenade), 1);
    EXPECT_TRUE(weapon().weaponModel->activeSelf());
    // Without this the wait from the first throw could swallow the second press.
    attack().FinishWait();
    PressAttack();
    ReleaseAttack();
    runtime().Advance(0.5f);
    EXPECT_EQ(Stock(WeaponId::Grenade), 0);
    EXPECT_FALSE(weapon().weaponModel->activeSelf());
    // Nothing more happens: no throw and no sound trigger.
    PressAttack();
    ReleaseAttack();
    runtime().Advance(0.5f);
    // Three presses but two grenades. The count covers objects still in the scene, so it also
    // relies on both throws still being there at this moment.
    EXPECT_EQ(engine::FindObjectsOfType<game::GrenadeThrow>().size(), 2u);
}

// The rocket goes out of sight with the shot and comes back when the wait ends, so the launcher
// looks loaded exactly when it can fire again.
TEST_F(Weapons, TheLauncherHidesItsRocketUntilTheWaitIsOver) {
    Equip(WeaponId::RPG, 2);
    Aim();
    auto* rpg = dynamic_cast<game::RPGModel*>(weapon().weaponModelScript.get());
    ASSERT_NE(rpg, nullptr);
    ASSERT_TRUE(rpg->rocket);
    PressAttack();
    ReleaseAttack();
    EXPECT_FALSE(rpg->rocket->activeSelf());
    EXPECT_TRUE(attack().waiting);
    EXPECT_TRUE(Shown("WaitGauge"));
    // Half the wait must show half a gauge. The second advance adds 0.1 so that rounding in the
    // frame steps cannot leave the wait just short of its end.
    runtime().Advance(rpg->waitTime * 0.5f);
    const float fill = Hud("WaitGauge").GetComponent<engine::Image>()->fillAmount;
    EXPECT_NEAR(fill, 0.5f, 0.05f);
    runtime().Advance(rpg->waitTime * 0.5f + 0.1f);
    EXPECT_TRUE(rpg->rocket->activeSelf());
    EXPECT_FALSE(attack().waiting);
    EXPECT_FALSE(Shown("WaitGauge"));
}

TEST_F(Weapons, BareHandsPunchAndTheBatSwingsWithoutAiming) {
    auto& anim = *player().GetComponent<game::CharaAnim>()->anim;
    Equip(WeaponId::Pistol, 5);
    // Switches from a gun, so the attack button, which a pistol shows only while aiming, has to
    // appear through the change to bare hands.
    Equip(WeaponId::BareHands, -1);
    EXPECT_TRUE(Shown("AttackBtn"));  // bare hands: the attack button is always there
    // Moved just before the punch, so the position stored in the melee collider must be the one at
    // the time of the attack and not an earlier one.
    player().transform().SetPosition({2.0f, 0.0f, 3.0f});
    PressAttack();
    ReleaseAttack();
    runtime().Step(2);
    EXPECT_EQ(anim.currentStateName(), "Punch");
    ASSERT_TRUE(attack().meleeCol);
    EXPECT_EQ(attack().meleeCol->source, game::Damager::Source::Player);
    ASSERT_TRUE(attack().meleeCol->playerPos.has_value());
    EXPECT_LT(Vector3::Distance(*attack().meleeCol->playerPos, Vector3(2.0f, 0.0f, 3.0f)), 1e-3f);
    EXPECT_FALSE(weapon().aiming);

    // Gives the punch time to finish, so that the bat's state is not blocked by or mistaken for
    // the first attack.
    runtime().Advance(2.0f);
    Equip(WeaponId::Bat, -1);
    attack().AttackBtn_Down();
    runtime().Step(2);
    EXPECT_EQ(anim.currentStateName(), "Bat");
    EXPECT_FALSE(weapon().aiming);
}

TEST_F(Weapons, TheAttackButtonIsShownExactlyWhileAimingAGun) {
    Equip(WeaponId::Pistol, 5);
    EXPECT_FALSE(Shown("AttackBtn"));
    EXPECT_TRUE(Shown("AimBtn"));
    Aim();
    EXPECT_TRUE(Shown("AttackBtn"));
    EXPECT_TRUE(Shown("Crosshair"));
    // The aim button is a toggle: the same button that raised the gun lowers it, and the attack
    // button and crosshair must go with it.
    Click("AimBtn");
    EXPECT_FALSE(Shown("AttackBtn"));
    EXPECT_FALSE(Shown("Crosshair"));
}

// Entering the scope changes three things outside the weapon: the slider appears, the move stick
// is disabled and the field of view narrows. Leaving must undo all three, or the player would be
// left unable to move or with a zoomed view.
TEST_F(Weapons, TheSniperScopeComesAndGoesWithTheStickAndTheView) {
    Equip(WeaponId::Sniper, 5);
    auto& camera = *attack().playerCam;
    auto& stick = *Hud("MoveStick").GetComponent<engine::Joystick>();
    Aim();
    EXPECT_TRUE(attack().sniperAiming);
    EXPECT_TRUE(Shown("SniperSlider"));
    EXPECT_FALSE(stick.enabled());
    EXPECT_LT(camera.fieldOfView, game::ScopeMag::NORMAL_FOV);
    PressAttack();
    ReleaseAttack();
    EXPECT_TRUE(attack().camParent->sniperRecoiling);
    Click("AimBtn");
    EXPECT_FALSE(attack().sniperAiming);
    EXPECT_FALSE(Shown("SniperSlider"));
    EXPECT_TRUE(stick.enabled());
    // Compared exactly, because the view has to be set back to the normal value and not merely
    // brought near it. The scope is left straight after a shot, so recoil must not keep the zoom.
    EXPECT_EQ(camera.fieldOfView, game::ScopeMag::NORMAL_FOV);
}

TEST_F(Weapons, CancelAimEndsAimingAndTheWaitTogether) {
    Equip(WeaponId::Shotgun, 5);
    Aim();
    PressAttack();
    ReleaseAttack();
    ASSERT_TRUE(attack().waiting);
    // Called while the wait is still running. Lowering the gun alone would leave the gauge on
    // screen and the attack held back.
    attack().CancelAim();
    EXPECT_FALSE(weapon().aiming);
    EXPECT_FALSE(attack().waiting);
    EXPECT_FALSE(Shown("WaitGauge"));
    attack().UnAim();  // not aiming: nothing toggles back on
    EXPECT_FALSE(weapon().aiming);
}

// The crosshair over a target at a distance, by weapon: red within the weapon's reach (any distance
// for weapons without one), white beyond it and over anything not enemy-like.
TEST_F(Weapons, CrosshairTurnsRedOverTargetsInReach) {
    struct Case {
        int id;
        const char* tag;
        float distance;
        bool red;
    };
    // The pairs bracket each reach: a pistol is red at 25 and 28 but white at 35, a shotgun is
    // already white at 31, and the assault rifle is still red at 35. NPC, Thing and Head count as
    // targets, Untagged does not even at 10.
    const Case cases[] = {
        {WeaponId::Pistol, "NPC", 25.0f, true},       {WeaponId::Pistol, "NPC", 35.0f, false},
        {WeaponId::Pistol, "Thing", 25.0f, true},     {WeaponId::Pistol, "Head", 28.0f, true},
        {WeaponId::Pistol, "Untagged", 10.0f, false}, {WeaponId::Assault, "NPC", 35.0f, true},
        {WeaponId::Sniper, "NPC", 120.0f, true},      {WeaponId::RPG, "NPC", 80.0f, true},
        {WeaponId::Shotgun, "NPC", 31.0f, false},     {WeaponId::SMG, "Thing", 29.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.tag + " " + std::to_string(c.distance));
        Equip(c.id, 5);
        Aim(2);
        Vector3 origin, direction;
        Ray(origin, direction);
        // The target stands on the ray at `distance` from the player (measured on the ground plane).
        const Vector3 flat = Vector3(direction.x, 0.0f, direction.z).normalized();
        // The ray is tilted, so covering a ground distance takes a longer way along it. With a
        // tilt of 10 degrees the dot product is about 0.985, and 25 on the ground becomes about
        // 25.4 along the ray.
        const float along = c.distance / Vector3::Dot(direction, flat);
        GameObject& target =
            testing_support::Box("Target", origin + direction * along, {3.0f, 3.0f, 0.2f}, c.tag);
        // The ray starts at the camera but reach is measured from the player, so the box is placed
        // again over the player's own ground position, at the height the ray has there.
        target.transform().SetPosition(
            Vector3(player().transform().position().x, 0.0f, player().transform().position().z) +
            flat * c.distance + Vector3::up * (origin + direction * along).y);
        auto& img = *attack().crosshairImg;
        // Black is neither of the expected colours, so the step below has to write the colour; one
        // left from the previous case cannot pass.
        img.color = engine::Color::black;
        runtime().Step(1);
        EXPECT_EQ(img.color, c.red ? engine::Color::red : engine::Color::white);
        // The old target must be gone before the next case, or a nearer box would catch the ray
        // meant for a farther one.
        engine::Destroy(target);
        Click("AimBtn");
        attack().FinishWait();
        runtime().Step(1);
    }
}

// The stock is spent at the click, but the bomb appears later, between 0.6 and 0.8 seconds. The
// placing still counts as a melee attack at 0.8 and is over by 1.1.
TEST_F(Weapons, BombsArePlacedAfterTheirDelayAndOnlyWithStock) {
    Equip(WeaponId::C4, 2);
    EXPECT_TRUE(Shown("PutBtn"));
    EXPECT_FALSE(Shown("AimBtn"));
    auto& manager = *engine::FindObjectOfType<game::C4Manager>();
    Click("PutBtn");
    EXPECT_EQ(Stock(WeaponId::C4), 1);
    runtime().Advance(0.6f);
    EXPECT_TRUE(manager.c4s.empty());
    runtime().Advance(0.2f);
    ASSERT_EQ(manager.c4s.size(), 1u);
    EXPECT_TRUE(weapon().meleeAttacking);
    // Half a metre in front of the player and slightly above the ground, following the way the
    // player faces.
    const Vector3 at =
        player().transform().position() + player().transform().forward() * 0.5f + Vector3::up * 0.05f;
    EXPECT_LT(Vector3::Distance(manager.c4s[0]->transform().position(), at), 0.05f);
    EXPECT_TRUE(Shown("BlastBtn"));
    runtime().Advance(0.3f);
    EXPECT_FALSE(weapon().meleeAttacking);

    // With nothing in stock the click is ignored. The full second is longer than the placing
    // delay, so a late bomb would be seen, and the stock must not go below 0.
    SetStock(WeaponId::C4, 0);
    Click("PutBtn");
    runtime().Advance(1.0f);
    EXPECT_EQ(manager.c4s.size(), 1u);
    EXPECT_EQ(Stock(WeaponId::C4), 0);
}

TEST_F(Weapons, RecoilRaisesTheAimTargetAndSettlesBack) {
    Equip(WeaponId::Shotgun, 5);
    Aim();
    const float rise = weapon().recoilAmount;
    ASSERT_GT(rise, 0.0f);
    PressAttack();
    ReleaseAttack();
    EXPECT_TRUE(weapon().recoiling);
    // It rises at recoilSpeed to the full amount, then settles back at the same rate.
    int frames = 0;
    // recoiling is true only on the way up, so the loop counts the frames of the rise. The cap of
    // 120 makes a recoil that never ends fail the checks instead of hanging the test.
    while (weapon().recoiling && frames < 120) {
        runtime().Step(1);
        ++frames;
    }
    EXPECT_NEAR(frames * engine::Runtime::kFixedRealStep, rise / weapon().recoilSpeed, 0.04f);
    EXPECT_NEAR(weapon().recoilCurrent, rise, 1e-4f);
    // The aim target has to stand above the plain aim point. Half the rise is enough, which leaves
    // room for the target to lag behind recoilCurrent.
    EXPECT_GT(ik().aim.target->position().y, attack().GetAimTargetPos().y + rise * 0.5f);
    // The way down takes as long as the way up, plus 0.1 to spare, and must end at exactly 0 so
    // that repeated shots do not push the aim higher and higher.
    runtime().Advance(rise / weapon().recoilSpeed + 0.1f);
    EXPECT_EQ(weapon().recoilCurrent, 0.0f);
}

}  // namespace
}  // namespace weapon_test
