// Shots in flight: range and lifetime of bullets, one hit per bullet with its smoke, shotgun pellets
// hitting (and doubling on heads) on their own, rockets arming late and exploding, ketchup shots
// passing burgers, melee volumes arming per swing, and the spinning trail.

#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletTrail.h"
#include "game/combat/Bullet_RPG.h"
#include "game/combat/Bullet_Shotgun.h"
#include "game/combat/Explosion.h"
#include "game/combat/MeleeCol.h"
#include "game/mission/BurgerCtrl.h"
#include "tests/game/combat/ProjectileFixture.h"

namespace projectile_test {
namespace {

using game::Bullet;
using game::Damager;

class ProjectileTest : public ProjectileFixture {};

// [SECTION] bullets

TEST_F(ProjectileTest, PlayerShotsEndAtTheWeaponRangeFighterShotsFlyOn) {
    struct Case {
        const char* what;
        const char* path;
        bool fromPlayer;
        float targetZ;
        bool hits;
    };
    const Case cases[] = {
        {"pistol from the player, target at 40", game::ProjectilePaths::Pistol, true, 40.0f, false},
        {"pistol from a fighter, target at 40", game::ProjectilePaths::Pistol, false, 40.0f, true},
        {"pistol from the player, target at 25", game::ProjectilePaths::Pistol, true, 25.0f, true},
        {"rifle from the player (no range limit), target at 60", game::ProjectilePaths::Assault, true, 60.0f,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime rt;
        GameObject& target = Thing("Target", {0.0f, 1.0f, c.targetZ});
        GameObject& shot = Spawn(c.path, {0.0f, 1.0f, 0.0f});
        Bullet& bullet = *shot.GetComponent<Bullet>();
        bullet.source = c.fromPlayer ? Damager::Source::Player : Damager::Source::NPC;
        if (c.fromPlayer) {
            bullet.SetPlayerPos(Vector3{0.0f, 1.0f, 0.0f});
        }
        engine::Ref<GameObject> ref(shot);
        const float damage = bullet.damage, speed = bullet.speed;  // the bullet is gone when they are read
        float farthest = 0.0f;
        StepUntil(
            [&] {
                if (ref) {
                    farthest = std::max(farthest, ref->transform().position().z);
                }
                return !ref;
            },
            3.0f);
        EXPECT_FALSE(ref) << "the bullet should be gone";
        EXPECT_FLOAT_EQ(Lost(target), c.hits ? damage : 0.0f);
        if (!c.hits) {
            // Seen alive at most 30 away, and gone within a frame's flight of it.
            EXPECT_LE(farthest, 30.0f);
            EXPECT_GT(farthest, 30.0f - speed * engine::Runtime::kFixedRealStep - 1e-3f);
        }
    }
}

TEST_F(ProjectileTest, AShotThatMeetsNothingLivesTenSeconds) {
    GameObject& shot = Spawn(game::ProjectilePaths::Pistol, {0.0f, 1.0f, 0.0f});
    shot.GetComponent<Bullet>()->source = Damager::Source::NPC;
    engine::Ref<GameObject> ref(shot);
    Advance(9.9f);
    EXPECT_TRUE(ref);
    Advance(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(ProjectileTest, ABulletHitsOnceAndLeavesTurnedScaledSmokeAtTheContact) {
    // Two crates in the same place: one bullet hurts only one of them.
    GameObject& a = Thing("A", {0.0f, 1.0f, 10.0f});
    GameObject& b = Thing("B", {0.0f, 1.0f, 10.0f});
    GameObject& shot = Spawn(game::ProjectilePaths::Pistol, {0.0f, 1.0f, 0.0f});
    const Bullet& bullet = *shot.GetComponent<Bullet>();
    const float damage = bullet.damage;
    const float smokeSize = bullet.smokeSize;
    engine::Random::QueueFloat(90.0f);  // the smoke's yaw
    engine::Ref<GameObject> ref(shot);
    ASSERT_TRUE(StepUntil([&] { return !ref; }, 1.0f));
    EXPECT_FLOAT_EQ(Lost(a) + Lost(b), damage);
    GameObject* smoke = GameObject::Find("Smoke");
    ASSERT_NE(smoke, nullptr);
    // At the contact point: on the crates (where the bullet was when the contact was found).
    const Vector3 p = smoke->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1.0f, 1e-3f);
    EXPECT_GE(p.z, 9.5f);
    EXPECT_LE(p.z, 10.5f);
    EXPECT_NEAR(smoke->transform().eulerAngles().y, 90.0f, 0.1f);
    EXPECT_NEAR(smoke->transform().localScale().x, smokeSize, 1e-5f);
    EXPECT_NEAR(smoke->transform().localScale().z, smokeSize, 1e-5f);
}

// [SECTION] shotgun

TEST_F(ProjectileTest, PelletsCarryTheShootersSourceAndEachDoublesOnAHeadByItself) {
    // A wide figure 5 m ahead: its body fills y 0..1, its head y 1..2; the shell is fired just above
    // the line between them, so its pellets split between head and body.
    Figure fig = MakeFigure({0.0f, 0.5f, 5.0f}, {4.0f, 1.0f, 0.2f}, {0.0f, 1.0f, 0.0f}, {4.0f, 1.0f, 0.2f});
    const float shellY = 1.05f;
    GameObject& go = Spawn(game::ProjectilePaths::Shotgun, {0.0f, shellY, 0.0f});
    auto& shell = *go.GetComponent<game::Bullet_Shotgun>();
    shell.source = Damager::Source::NPC;
    shell.SetPlayerPos(Vector3{0.0f, 0.0f, -1.0f});
    ASSERT_GE(shell.childBullets.size(), 2u);
    Step(1);

    int heads = 0;
    int bodies = 0;
    float pelletDamage = 0.0f;
    for (const auto& pellet : shell.childBullets) {
        ASSERT_TRUE(pellet);
        EXPECT_EQ(pellet->source, Damager::Source::NPC);
        ASSERT_TRUE(pellet->playerPos.has_value());
        EXPECT_EQ(*pellet->playerPos, Vector3(0.0f, 0.0f, -1.0f));
        const Vector3 f = pellet->transform().forward();
        const float yAtFace = shellY + f.y / f.z * 4.9f;
        (yAtFace > 1.0f ? heads : bodies) += 1;
        pelletDamage = pellet->damage;
    }
    ASSERT_GT(heads, 0);
    ASSERT_GT(bodies, 0);
    Advance(0.5f);
    for (const auto& pellet : shell.childBullets) {
        EXPECT_FALSE(pellet) << "every pellet hit";
    }
    EXPECT_FLOAT_EQ(fig.status->initLife - fig.status->life,
                    pelletDamage * static_cast<float>(2 * heads + bodies));
}

// [SECTION] rocket

TEST_F(ProjectileTest, ARocketPassesThroughWhatItMeetsBeforeArmingThenHitsAndExplodes) {
    GameObject& nearWall = Thing("Near", {0.0f, 1.0f, 1.5f});
    GameObject& target = Thing("Target", {0.0f, 1.0f, 20.0f}, 1000.0f);
    GameObject& beside = Thing("Beside", {4.0f, 1.0f, 20.0f}, 1000.0f);
    GameObject& go = Spawn(game::ProjectilePaths::RPG, {0.0f, 1.0f, 0.0f});
    const auto& rocket = *go.GetComponent<game::Bullet_RPG>();
    const auto& blast = *go.GetComponent<game::Explosion>();
    const float direct = rocket.damage;
    const float base = blast.baseDamage;
    ASSERT_GT(blast.range, 5.4f) << "the test puts the neighbour 4 m from the blast";
    Step(1);
    EXPECT_FLOAT_EQ(rocket.range, 0.0f) << "rockets have no range limit";

    engine::Ref<GameObject> ref(go);
    ASSERT_TRUE(StepUntil([&] { return !ref; }, 2.0f));
    EXPECT_FLOAT_EQ(Lost(nearWall), 0.0f);
    EXPECT_FLOAT_EQ(Lost(target), direct + base);       // the direct hit, then the inner band
    EXPECT_FLOAT_EQ(Lost(beside), base / 3.0f * 2.0f);  // the middle band only
}

// [SECTION] ketchup

TEST_F(ProjectileTest, KetchupFliesThroughBurgersAndHurtsWhatIsBehind) {
    GameObject& burger = Thing("Burger", {0.0f, 1.0f, 2.0f});
    burger.AddComponent<game::BurgerCtrl>();
    GameObject& crate = Thing("Crate", {0.0f, 1.0f, 5.0f});
    GameObject& shot = Spawn(game::ProjectilePaths::Ketchup, {0.0f, 1.0f, 0.0f});
    const float damage = shot.GetComponent<Damager>()->damage;
    engine::Ref<GameObject> ref(shot);
    // The burger moves its shots itself; here the test does.
    for (int i = 0; i < 120 && ref; ++i) {
        ref->transform().Translate({0.0f, 0.0f, 0.1f}, engine::Transform::Space::World);
        Step(1);
    }
    EXPECT_FALSE(ref);
    EXPECT_FLOAT_EQ(Lost(burger), 0.0f);
    EXPECT_FLOAT_EQ(Lost(crate), damage);
}

// [SECTION] melee

TEST_F(ProjectileTest, AMeleeVolumeHurtsOncePerSwingAndNeverItsOwnFigure) {
    struct Case {
        game::MeleeCol::Type type;
        float setDamage;
        float expected;
    };
    const float batDamage = 25.0f;  // the shipped bat (WeaponModel/Bat)
    const Case cases[] = {
        {game::MeleeCol::Type::Punch, 25.0f, game::MeleeCol::damage_punch},  // a fist is always 4
        {game::MeleeCol::Type::Bat, batDamage, batDamage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::Runtime rt;
        // The swinging figure: its own capsule-sized box overlaps its hand.
        game::MeleeCol* made = nullptr;
        GameObject& self = Build([&]() -> GameObject& {
            GameObject& root = Box("Self", {0.0f, 1.0f, 0.0f}, {0.8f, 2.0f, 0.8f}, "Player", 100.0f);
            GameObject& hand = GameObject::Create("Hand", &root.transform());
            hand.transform().SetLocalPosition({0.0f, 0.3f, 0.45f});
            made = &game::AddMeleeCol(hand, c.type);
            made->damage = c.setDamage;  // as a template would set it
            return root;
        });
        game::MeleeCol& melee = *made;
        GameObject& crate = Thing("Crate", {0.0f, 1.3f, 0.9f});
        Step(1);
        ASSERT_TRUE(melee.col);
        EXPECT_FALSE(melee.col->enabled()) << "off between swings";

        melee.col->SetEnabled(true);  // the swing's animation event
        Step(3);
        EXPECT_FLOAT_EQ(Lost(crate), c.expected);
        EXPECT_FLOAT_EQ(Lost(self), 0.0f);
        EXPECT_FALSE(melee.col->enabled()) << "a hit switches the volume off";
        EXPECT_TRUE(melee.aud->isPlaying()) << "the hit sound";
        Step(10);
        EXPECT_FLOAT_EQ(Lost(crate), c.expected) << "still touching, but no new swing";

        melee.col->SetEnabled(true);  // the next swing
        Step(3);
        EXPECT_FLOAT_EQ(Lost(crate), 2.0f * c.expected);
    }
}

// [SECTION] trail

TEST_F(ProjectileTest, ATrailDrawsItsThicknessAndSpinAndSpinsAboutItsForwardAxis) {
    GameObject& go = GameObject::Create("Trail");
    go.transform().SetLocalScale({0.05f, 0.05f, 0.8f});
    engine::Random::QueueFloat(0.02f);   // thickness, from 0.005 .. 0.05
    engine::Random::QueueFloat(700.0f);  // spin, from 576 .. 864 degrees per second
    auto& trail = go.AddComponent<game::BulletTrail>();
    EXPECT_EQ(go.transform().localScale(), Vector3(0.02f, 0.02f, 0.8f));
    EXPECT_FLOAT_EQ(trail.realSpeed, 700.0f);

    Step(60);  // one second
    const Vector3 expectedUp = Quaternion::Euler(0.0f, 0.0f, -700.0f) * Vector3::up;
    EXPECT_NEAR(Vector3::Distance(go.transform().up(), expectedUp), 0.0f, 2e-3f);
    EXPECT_NEAR(Vector3::Distance(go.transform().forward(), Vector3::forward), 0.0f, 1e-4f);

    // With a trigger of its own, its first contact removes it.
    go.AddComponent<engine::SphereCollider>(Vector3::zero, 0.1f).SetIsTrigger(true);
    go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    engine::Ref<GameObject> ref(go);
    Box("Wall", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    Step(3);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace projectile_test
