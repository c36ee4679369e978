// Blasts: the damage bands and who is hit by which collider, the blow by kind of body, the shared
// sound limiter; grenades (launch velocity, landing, fuse); remote bombs sticking and the manager
// that blows them oldest first.

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/EventLog.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/PlatformService.h"
#include "game/combat/Bullet_C4.h"
#include "game/combat/C4Manager.h"
#include "game/combat/DamageTransmitter.h"
#include "game/combat/Explosion.h"
#include "game/combat/GrenadeThrow.h"
#include "game/foundation/AssetContainer.h"
#include "game/sound/GeneralSE.h"
#include "game/sound/SoundRestrict.h"
#include "game/ui/UIinPlay.h"
#include "game/world/Physic.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"
#include "tests/game/combat/ProjectileFixture.h"

namespace projectile_test {
namespace {

using game::Damager;
using game::Explosion;

// Sets off explosions, thrown grenades and remote bombs in a simulated runtime, then reads what
// they left behind: life lost, body velocities, sounds, positions and destroyed objects. The tests
// build targets by hand, usually run a frame so components finish setting up, trigger the blast,
// and advance game time before checking. Blasts, grenades and bombs destroy their own objects, so
// values needed afterwards are copied first and survival is watched through a Ref, which tests
// false once its object is gone. Table cases that open their own runtime make it the current one,
// which Step, Advance and object creation then use.
class ExplosiveTest : public ProjectileFixture {
  protected:
    /// A bare explosion at `at` (no effect or sound unless given).
    static Explosion& MakeExplosion(const Vector3& at, float range, float baseDamage) {
        GameObject& go = GameObject::Create("Blast");
        go.transform().SetPosition(at);
        auto& e = go.AddComponent<Explosion>();
        e.range = range;
        e.baseDamage = baseDamage;
        return e;
    }
    /// A free body (no gravity) with a small box at `at`.
    static engine::Rigidbody& Body(const std::string& name, const Vector3& at, bool kinematic = false) {
        // Gravity is off and neither size nor mass varies between these bodies, so any velocity
        // they show comes from the blow and their speeds can be compared as ratios.
        GameObject& go = Box(name, at, {0.5f, 0.5f, 0.5f});
        auto& rb = go.AddComponent<engine::Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetIsKinematic(kinematic);
        return rb;
    }
};

// [SECTION] damage

TEST_F(ExplosiveTest, DamageFallsInThreeBandsOfTheRange) {
    const Explosion& e = MakeExplosion(Vector3::zero, 9.0f, 90.0f);
    // With range 9 and base damage 90 the bands change at 3 and 6: full damage below 3, two thirds
    // (60) from 3 up to and including 6, one third (30) beyond. The last row lies outside the
    // range and still gives 30, so CalcDamage does no range check; who is in reach is decided when
    // the blast collects its targets.
    const struct {
        float d, damage;
    } cases[] = {{0.0f, 90.0f}, {2.0f, 90.0f},  {2.99f, 90.0f}, {3.0f, 60.0f}, {4.5f, 60.0f},
                 {6.0f, 60.0f}, {6.01f, 30.0f}, {8.0f, 30.0f},  {12.0f, 30.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(e.CalcDamage({0.0f, 0.0f, c.d}), c.damage) << "d = " << c.d;
    }
}

TEST_F(ExplosiveTest, EveryTaggedColliderInRangeIsAttackedOnItsOwnBySourceExplosion) {
    Explosion& e = MakeExplosion(Vector3::zero, 9.0f, 90.0f);
    e.gameObject().SetTag("Thing");  // the exploding object itself is never hurt ...
    e.gameObject().AddComponent<engine::BoxCollider>(Vector3::zero, Vector3::one);
    e.gameObject().AddComponent<game::ObjStatus>().life = 100.0f;
    GameObject& child = Thing("Child", {0.0f, 0.0f, 0.0f});  // ... but its children are
    child.transform().SetParent(&e.transform(), false);
    child.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});

    GameObject& thing = Thing("Thing", {2.0f, 0.0f, 0.0f});
    GameObject& npc = Box("NPC", {0.0f, 0.0f, 4.5f}, Vector3::one, "NPC", 100.0f);
    GameObject& player = Box("Player", {-8.0f, 0.0f, 0.0f}, Vector3::one, "Player", 100.0f);
    // The car spans z -6.5 to -2.5. Its nearest point is 2.5 away, which would cost 90, but the
    // table expects 60, so the damage goes by the distance to its centre, 4.5.
    GameObject& car = Box("Car", {0.0f, 0.0f, -4.5f}, {2.0f, 1.0f, 4.0f}, "VehicleBody", 100.0f);
    GameObject& untagged = Box("Untagged", {0.0f, 2.0f, 0.0f}, Vector3::one, "Untagged", 100.0f);
    GameObject& far = Thing("Far", {0.0f, 0.0f, 20.0f});
    // The centre is 14 away, well out of range, but the near face is at 8. The collider's surface
    // reaching into the range is enough to be hit, at the outer band's 30.
    GameObject& wall =
        Box("Wall", {0.0f, 0.0f, -14.0f}, {20.0f, 20.0f, 12.0f}, "Thing", 100.0f);  // reaches to 8
    // Two colliders on one object are two separate hits of 90, hence the expected 180. It has 1000
    // life so that both fit.
    GameObject& twice = Thing("Twice", {-2.0f, 0.0f, 0.0f}, 1000.0f);
    twice.AddComponent<engine::BoxCollider>(Vector3{0.0f, 0.5f, 0.0f}, Vector3::one);
    // Stands 60 away, far out of range, so the 60 it loses can only arrive through the part, whose
    // centre is 4.5 from the blast.
    GameObject& receiver = Thing("Receiver", {60.0f, 0.0f, 0.0f});
    GameObject& part = Box("Part", {0.0f, -4.5f, 0.0f}, Vector3::one, "DamageTransmitter");
    part.AddComponent<game::DamageTransmitter>().receiver = &StatusOf(receiver);
    Step(1);  // set-up: initLife

    e.Explode();
    const struct {
        GameObject* target;
        float lost;
    } expected[] = {{&e.gameObject(), 0.0f}, {&child, 90.0f},  {&thing, 90.0f},   {&npc, 60.0f},
                    {&player, 30.0f},        {&car, 60.0f},    {&untagged, 0.0f}, {&far, 0.0f},
                    {&wall, 30.0f},          {&twice, 180.0f}, {&receiver, 60.0f}};
    for (const auto& x : expected) {
        EXPECT_FLOAT_EQ(Lost(*x.target), x.lost) << x.target->name;
    }

    const auto& thingHit = *StatusOf(thing).attackedData;
    EXPECT_EQ(thingHit.source, Damager::Source::Explosion);
    EXPECT_FALSE(thingHit.hitPos.has_value()) << "things and people get no hit point";
    EXPECT_FALSE(thingHit.playerPos.has_value());
    const auto& carHit = *StatusOf(car).attackedData;
    ASSERT_TRUE(carHit.hitPos.has_value());
    // The blast sits at the origin, level with the car's middle, so clamping it to the box leaves
    // x and y at 0 and z at the near face: -4.5 + 2 = -2.5.
    EXPECT_EQ(*carHit.hitPos, Vector3(0.0f, 0.0f, -2.5f)) << "the car's bounds point nearest the blast";
    ASSERT_TRUE(StatusOf(receiver).attackedData->hitPos.has_value());
    // The hit point passed on to the receiver lies on the part, not on the receiver: the top of a
    // 1 m box centred at -4.5.
    EXPECT_EQ(*StatusOf(receiver).attackedData->hitPos, Vector3(0.0f, -4.0f, 0.0f));
}

// [SECTION] blow

TEST_F(ExplosiveTest, TheBlowThrowsWrecksRagdollsAndOtherBodiesWithTheirOwnForce) {
    // The four bodies that should fly stand 3 m from the blast on the horizontal axes, so distance
    // affects them equally and only the force chosen for their kind differs.
    engine::Rigidbody& crate = Body("Crate", {3.0f, 0.0f, 0.0f});
    engine::Rigidbody& ragdoll = Body("Limb", {-3.0f, 0.0f, 0.0f});
    ragdoll.gameObject().SetLayer(RagdollLayer());
    engine::Rigidbody& wreck = Body("Wreck", {0.0f, 0.0f, 3.0f});
    wreck.gameObject().SetTag("DeadVehicle");
    // Starts kinematic like the fixed body below. The Physic component is the difference between
    // them, so it must be what lets the blow release this one.
    engine::Rigidbody& freed = Body("Barrel", {0.0f, 0.0f, -3.0f}, true);
    freed.gameObject().AddComponent<game::Physic>().damageToPhysics = true;
    engine::Rigidbody& fixed = Body("Fixed", {0.0f, 3.0f, 0.0f}, true);
    Step(1);

    // Calls Blow directly rather than Explode, which tests the push apart from damage and sound.
    MakeExplosion(Vector3::zero, 9.0f, 0.0f).Blow();
    Advance(0.03f);  // at least one physics step
    EXPECT_FALSE(freed.isKinematic()) << "a Physic with damageToPhysics is freed";
    EXPECT_TRUE(fixed.isKinematic());
    EXPECT_EQ(fixed.velocity(), Vector3::zero);

    // The crate's speed is the yardstick: dividing by it cancels mass, distance and step length,
    // leaving the ratio of the two blast powers.
    const float common = crate.velocity().magnitude();
    ASSERT_GT(common, 0.0f);
    EXPECT_GT(crate.velocity().x, 0.0f) << "away from the blast";
    EXPECT_GT(crate.velocity().y, 0.0f) << "and upwards (the centre is lowered by 1)";
    EXPECT_NEAR(ragdoll.velocity().magnitude() / common,
                Explosion::blastPower_ragdoll / Explosion::blastPower_common, 0.01f);
    EXPECT_NEAR(wreck.velocity().magnitude() / common,
                Explosion::blastPower_destroyedVehicle / Explosion::blastPower_common, 1.0f);
    EXPECT_NEAR(freed.velocity().magnitude() / common, 1.0f, 0.01f);
}

// [SECTION] sound

TEST_F(ExplosiveTest, BlastsSharingALimiterSoundAtMostOncePerThreeTenthsOfASecond) {
    struct Case {
        float gap;
        bool limiter;
        int sounds;
    };
    // Two blasts 0.1 s apart share one sound, at 0.4 s each gets its own, and without a limiter
    // even 0.1 s gives two. The last row shows that the silence comes from the limiter and not
    // from the blast.
    const Case cases[] = {{0.1f, true, 1}, {0.4f, true, 2}, {0.1f, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        engine::Runtime rt;
        int made = 0;
        // The builder runs once for each sound object created, so counting its calls counts the
        // sounds without playing audio.
        auto se = std::make_shared<engine::Template>("Test/BlastSE", [&made]() -> GameObject& {
            ++made;
            return GameObject::Create("BlastSE");
        });
        GameObject& limiterObj = GameObject::Create("Limiter");
        auto& limiter = limiterObj.AddComponent<game::SoundRestrict>();
        Explosion& a = MakeExplosion(Vector3::zero, 5.0f, 10.0f);
        // At 50 m with a range of 5 neither blast can reach the other, so the limiter is the only
        // thing they share.
        Explosion& b = MakeExplosion({50.0f, 0.0f, 0.0f}, 5.0f, 10.0f);
        for (Explosion* e : {&a, &b}) {
            e->seTemplate = se;
            if (c.limiter) {
                e->soundRestrict = &limiter;
            }
        }
        Step(1);
        a.Explode();
        Advance(c.gap);
        b.Explode();
        EXPECT_EQ(made, c.sounds);
    }
}

TEST_F(ExplosiveTest, ABlastTakesTheLimiterOfWhatItHurtsAndItsSoundGoesAfterItsClip) {
    GameObject& scene = GameObject::Create("Scene");
    auto& limiter = scene.AddComponent<game::SoundRestrict>();
    // The explosion is deliberately given no limiter of its own. The check after Explode therefore
    // proves that it picked up the scene's one during the blast.
    scene.AddComponent<game::AssetContainer>().soundRestrict = &limiter;
    Thing("Crate", {1.0f, 0.0f, 0.0f});
    Explosion& e = MakeExplosion(Vector3::zero, 5.0f, 10.0f);
    e.seTemplate = engine::Resources::Load<engine::Template>(game::EffectPaths::BlastSE_Grenade);
    Step(1);

    e.Explode();
    EXPECT_EQ(e.soundRestrict.get(), &limiter);
    EXPECT_FALSE(limiter.CanPlay()) << "the blast's sound counted";
    GameObject* sound = GameObject::Find("BlastSE_Grenade");
    ASSERT_NE(sound, nullptr);
    const auto clip = sound->GetComponent<engine::AudioSource>()->clip;
    ASSERT_TRUE(clip);
    engine::Ref<GameObject> ref(sound);
    // Stops 0.05 s before the clip ends, then goes 0.05 s past it, so the sound object must vanish
    // within that window. The final CanPlay check adds no wait, so it also relies on the clip
    // lasting about as long as the limiter's interval.
    Advance(clip->length() - 0.05f);
    EXPECT_TRUE(ref);
    Advance(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(limiter.CanPlay());
}

// [SECTION] grenade

TEST_F(ExplosiveTest, TheLaunchVelocityCarriesAProjectileToThePointOrIsZeroOutOfReach) {
    const float g = engine::Physics::gravity().y;
    // A target is out of reach when it rises above the straight line of the launch angle. In the
    // fourth row that line climbs 10 * tan 35, about 7 m, while the target is 20 m up. In the last
    // row there is no horizontal distance, which no slanted throw can match.
    const struct {
        Vector3 a, b;
        float angle;
        bool reachable;
    } cases[] = {
        {{0.0f, 1.7f, 0.0f}, {0.0f, 1.7f, 10.0f}, 35.0f, true},    // level
        {{0.0f, 1.7f, 0.0f}, {6.0f, -1.3f, 6.0f}, 45.0f, true},    // downhill, diagonal
        {{0.0f, 1.7f, 0.0f}, {-12.0f, 3.7f, 0.0f}, 40.0f, true},   // uphill
        {{0.0f, 1.7f, 0.0f}, {0.0f, 21.7f, 10.0f}, 35.0f, false},  // above the arc
        {{0.0f, 1.7f, 0.0f}, {0.0f, 0.0f, 0.0f}, 35.0f, false},    // straight below: no throw
    };
    for (const auto& c : cases) {
        const Vector3 v = game::GrenadeThrow::CalculateVelocity(c.a, c.b, c.angle);
        if (!c.reachable) {
            EXPECT_EQ(v, Vector3::zero);
            // A zero velocity has no horizontal speed, and the flight time below divides by it.
            continue;
        }
        const float vh = std::sqrt(v.x * v.x + v.z * v.z);
        EXPECT_NEAR(std::atan2(v.y, vh) * 180.0f / 3.1415927f, c.angle, 0.01f);
        // Flight time is horizontal distance over horizontal speed, with heights flattened out.
        // Putting it into the motion equation must give the target point. In the level case the
        // launch speed is about 10.2, its horizontal part 8.4 and the time 1.2 s. Gravity's y is
        // negative, so its term is added.
        const float t = Vector3::Distance({c.a.x, 0.0f, c.a.z}, {c.b.x, 0.0f, c.b.z}) / vh;
        EXPECT_NEAR(c.a.x + v.x * t, c.b.x, 1e-3f);
        EXPECT_NEAR(c.a.z + v.z * t, c.b.z, 1e-3f);
        EXPECT_NEAR(c.a.y + v.y * t + 0.5f * g * t * t, c.b.y, 1e-3f);
    }
}

TEST_F(ExplosiveTest, AGrenadeLandsWhereAimedAndBlowsAfterItsFuse) {
    Box("Floor", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f}, "Field");
    GameObject& crate = Thing("Crate", {3.0f, 0.5f, 12.0f});
    GameObject& go = Spawn(game::ProjectilePaths::Grenade, {0.0f, 1.7f, 0.0f});
    // Set after the grenade is created but before its first frame, so the throw must be worked out
    // no earlier than that frame.
    go.GetComponent<game::GrenadeThrow>()->impactPos = {0.0f, 0.0f, 12.0f};
    const float baseDamage = go.GetComponent<Explosion>()->baseDamage;  // the grenade is gone at the end
    engine::Ref<GameObject> ref(go);
    const float radius = game::ProjectileParams::Get().grenade.radius;
    // The condition reads through the Ref without testing it, so the time limit has to stay below
    // the 3 s fuse.
    ASSERT_TRUE(StepUntil([&] { return ref->transform().position().y < radius + 0.05f; }, 2.9f));
    EXPECT_NEAR(ref->transform().position().x, 0.0f, 0.05f);
    // The wider tolerance along the flight allows for the sphere meeting the floor before its
    // centre would reach the aimed point.
    EXPECT_NEAR(ref->transform().position().z, 12.0f, 0.4f);
    EXPECT_FLOAT_EQ(Lost(crate), 0.0f);

    // The grenade was made before any frame ran, so its fuse ends at about game time 3.
    // Subtracting the current time leaves the rest of the fuse, however long the flight took.
    Advance(3.0f - engine::Time::time + 0.05f);  // just past the fuse
    EXPECT_FALSE(ref);
    EXPECT_GT(Lost(crate), 0.0f);
    // The grenade may move on after landing, so the crate's band is not fixed; the test asks just
    // for some damage, no more than the base.
    EXPECT_LE(Lost(crate), baseDamage);
}

TEST_F(ExplosiveTest, AGrenadeAimedOutOfReachDropsWhereItWasMade) {
    Box("Floor", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f}, "Field");
    GameObject& go = Spawn(game::ProjectilePaths::Grenade, {0.0f, 1.7f, 0.0f});
    go.GetComponent<game::GrenadeThrow>()->impactPos = {0.0f, 30.0f, 5.0f};
    // A 1.7 m fall takes about 0.6 s, so it has landed by now, and at half the fuse the grenade
    // still exists and can be read.
    Advance(1.5f);
    const Vector3 p = go.transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_LT(p.y, 0.2f) << "it fell to the ground";
}

// [SECTION] remote bomb

TEST_F(ExplosiveTest, ABombSticksToCarsAndPeopleStopsOnTheGroundAndIgnoresThePlayer) {
    struct Case {
        const char* tag;
        bool underCar;  // an untagged part whose parent is a car's body
        bool rides;     // becomes the child of what it touched
        bool passes;    // falls through onto the ground
    };
    const Case cases[] = {
        {"VehicleBody", false, true, false}, {"Untagged", true, true, false}, {"NPC", false, true, false},
        {"Untagged", false, false, false},   {"Player", false, false, true},  {"Head", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.underCar ? " under a car" : ""));
        engine::Runtime rt;
        // The fixture set gravity before this runtime was made, so it is set again for the bomb's
        // fall.
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        Box("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, "Field");
        GameObject& target = Box("Target", {0.0f, 1.5f, 0.0f}, {2.0f, 1.0f, 2.0f}, c.tag);  // top at 2
        if (c.underCar) {
            // The car has no collider, so the bomb can touch only the part. It must find the car's
            // tag on the parent, yet become a child of the part it hit.
            GameObject& car = GameObject::Create("Car");
            car.SetTag("VehicleBody");
            target.transform().SetParent(&car.transform(), true);
        }
        GameObject& bomb = Spawn(game::ProjectilePaths::C4, {0.0f, 2.3f, 0.0f});
        // Even the full fall to the floor takes about 0.7 s, so the bomb is at rest in every case.
        Advance(1.5f);
        const auto& c4 = *bomb.GetComponent<game::Bullet_C4>();
        EXPECT_TRUE(c4.sticked);
        EXPECT_FALSE(bomb.GetComponent<engine::Collider>()->isTrigger()) << "solid once stopped";
        EXPECT_TRUE(bomb.GetComponent<engine::Rigidbody>()->isKinematic());
        const float restY = c.passes ? 0.0f : 2.0f;
        EXPECT_NEAR(bomb.transform().position().y, restY, 0.3f);
        EXPECT_EQ(bomb.transform().parent(), c.rides ? &target.transform() : nullptr);
        if (c.rides) {
            // Moving the target afterwards shows that the parenting really carries the bomb; a
            // correct parent pointer alone would not.
            target.transform().Translate({5.0f, 0.0f, 0.0f}, engine::Transform::Space::World);
            Step(2);
            EXPECT_NEAR(bomb.transform().position().x, 5.0f, 1e-3f) << "it rides along";
        }
    }
}

// A scene holding the manager with the button, sound list and HUD it needs, wired by hand. Its
// runtime is created after the fixture's and becomes the current one, so the helpers and the event
// log work on it.
class C4ManagerTest : public ExplosiveTest {
  protected:
    C4ManagerTest() {
        // The HUD reads the progress store, so this case runs in a runtime that has one.
        store_ = testing_support::MakeStoreRuntime(folder_.path());
        GameObject& scene = GameObject::Create("Scene");
        blastBtn = &GameObject::Create("BlastBtn");
        manager = &scene.AddComponent<game::C4Manager>();
        manager->blastBtn = blastBtn;
        auto& se = scene.AddComponent<game::GeneralSE>();
        // The effect has a name but no clip; a press can still be counted as an "se" event in the
        // log.
        se.effects.push_back({"blastC4", nullptr, 1.0f});
        manager->generalSE = &se;
        auto& hud = scene.AddComponent<game::UIinPlay>();
        hud.SetEnabled(false);  // only its toast is used here
        hud.toastTemplate = std::make_shared<engine::Template>(
            "Test/Toast", []() -> GameObject& { return GameObject::Create("Toast"); });
        hud.safeAreaPanel = scene.transform();
        manager->uiInPlay = &hud;
        Box("Floor", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f}, "Field");
    }

    /// A bomb resting at `at`, handed to the manager as the attack control does.
    GameObject& Place(const Vector3& at) {
        GameObject& bomb = Spawn(game::ProjectilePaths::C4, at);
        manager->Add(bomb);
        return bomb;
    }
    static int Count(const char* event) { return engine::Runtime::Current().eventLog().Count(event); }

    // Declared before the runtime so that it is destroyed after it: the store's folder outlives
    // the runtime using it.
    testing_support::TempDir folder_;
    std::unique_ptr<engine::Runtime> store_;
    game::C4Manager* manager = nullptr;
    GameObject* blastBtn = nullptr;
};

TEST_F(C4ManagerTest, EachPressBlowsTheOldestBombAndAnEmptyListSaysSo) {
    Step(1);
    EXPECT_FALSE(blastBtn->activeSelf()) << "no bomb, no blast button";
    // Each crate is 1 m from its own bomb and 40 m from the other, so the life lost tells which
    // bomb went off.
    GameObject& crate1 = Thing("Crate1", {-20.0f, 0.5f, 1.0f});
    GameObject& crate2 = Thing("Crate2", {20.0f, 0.5f, 1.0f});
    engine::Ref<GameObject> first(Place({-20.0f, 0.05f, 0.0f}));
    engine::Ref<GameObject> second(Place({20.0f, 0.05f, 0.0f}));
    EXPECT_EQ(first->GetComponent<game::Bullet_C4>()->c4Manager.get(), manager);
    EXPECT_TRUE(blastBtn->activeSelf());
    Advance(0.5f);

    manager->SwitchOn();
    EXPECT_EQ(Count("se"), 1);
    // Two waits bracket the delay between press and blast: the bomb is still there after 0.1 s and
    // gone after 0.25 s.
    Advance(0.1f);
    EXPECT_TRUE(first) << "the blast waits for the switch's delay";
    Advance(0.15f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_GT(Lost(crate1), 0.0f);
    EXPECT_FLOAT_EQ(Lost(crate2), 0.0f);
    ASSERT_EQ(manager->c4s.size(), 1u);
    EXPECT_EQ(manager->c4s.front().get(), second.get());
    EXPECT_TRUE(blastBtn->activeSelf());

    manager->SwitchOn();
    Advance(0.3f);
    EXPECT_FALSE(second);
    EXPECT_GT(Lost(crate2), 0.0f);
    EXPECT_TRUE(manager->c4s.empty());
    EXPECT_FALSE(blastBtn->activeSelf());
    // Checked before the third press, so the single toast found later must come from pressing with
    // an empty list.
    EXPECT_EQ(Count("toast"), 0);

    manager->SwitchOn();
    Advance(0.3f);
    const auto toasts = engine::Runtime::Current().eventLog().Find("toast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].fields["text"], "There is no bomb.");
}

TEST_F(C4ManagerTest, ABombGoesOffTheListWithWhatItSticksTo) {
    GameObject& npc = Box("Walker", {0.0f, 0.5f, 0.0f}, Vector3::one, "NPC");
    engine::Ref<GameObject> bomb(Place({0.0f, 1.2f, 0.0f}));
    Advance(0.5f);
    // A precondition: unless the bomb is attached to the walker, destroying the walker would prove
    // nothing about it.
    ASSERT_EQ(bomb->transform().parent(), &npc.transform());
    engine::Destroy(npc);
    // One frame must be enough for the bomb to go with its parent, leave the manager's list and
    // hide the button, with no blast involved.
    Step(1);
    EXPECT_FALSE(bomb);
    EXPECT_TRUE(manager->c4s.empty());
    EXPECT_FALSE(blastBtn->activeSelf());
}

}  // namespace
}  // namespace projectile_test
