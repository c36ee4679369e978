// The one damage path: contact rules by tag, life clamping, the wanted-level share of an attack,
// what a death reports to the mission, pushes, car damagers and obstacle clearing.

#include <array>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/CharaStatus.h"
#include "game/character/HeadCol.h"
#include "game/combat/DamageTransmitter.h"
#include "game/combat/Damager.h"
#include "game/combat/DamagerVehicle.h"
#include "game/combat/ObjCtrl.h"
#include "game/combat/ObjStatus.h"
#include "game/vehicle/VehicleBody.h"
#include "game/vehicle/VehicleController.h"
#include "game/world/Physic.h"
#include "tests/common/StarPoints.h"
#include "tests/game/combat/DamageFixture.h"

namespace damage_test {
namespace {

using game::AttackedData;
using game::Damager;
using game::ObjStatus;
using Source = Damager::Source;

// Adds a bullet with 10 damage at the origin and a blood template whose objects can be recognised
// by name. Tests call OnTriggerEnter directly, so a contact happens exactly when they say.
class DamageModelTest : public DamageFixture {
  protected:
    DamageModelTest() {
        // Registered before the Load below, which looks the template up by the same path.
        engine::Template::Register("Test/Blood", [] { return std::ref(GameObject::Create("TestBlood")); });
        GameObject& go = GameObject::Create("Bullet");
        damager = &go.AddComponent<Damager>();
        damager->damage = 10.0f;
        damager->bloodTemplate = engine::Resources::Load<engine::Template>("Test/Blood");
    }
    // Counts over the whole scene, including blood from earlier cases, so callers compare a count
    // before the contact with one after it.
    int BloodCount() const {
        int n = 0;
        for (auto& obj : engine::Runtime::Current().objects()) {
            n += obj->name == "TestBlood" ? 1 : 0;
        }
        return n;
    }
    Damager* damager = nullptr;
};

TEST_F(DamageModelTest, ContactDamagesByTagAndBleedsOnPeopleAndRagdolls) {
    struct Case {
        const char* tag;
        bool ragdoll;
        // Life lost by the victim for a bullet of 10: a head hit costs double, 20, and a ragdoll
        // costs nobody any life though it still bleeds.
        float lifeLost;
        bool blood;
    };
    const std::array<Case, 7> cases{{
        {"Thing", false, 10.0f, false},
        {"VehicleBody", false, 10.0f, false},
        {"Player", false, 10.0f, true},
        {"NPC", false, 10.0f, true},
        {"Head", false, 20.0f, true},
        {"DamageTransmitter", false, 10.0f, false},
        {"Field", true, 0.0f, true},
    }};
    const int ragdollLayer = 9;  // the test names it; content names the same layer once
    // The layer name must exist before the ragdoll row is hit; that row is told apart by its
    // layer, not by its tag "Field".
    engine::Layers::Define(ragdollLayer, "Ragdoll");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        auto& figure = Target<game::CharaStatus>("NPC", 100.0f, {0.0f, 0.0f, 3.0f});
        GameObject& touched = GameObject::Create(c.tag);
        touched.SetTag(c.tag);
        auto& col = touched.AddComponent<engine::BoxCollider>();
        if (c.ragdoll) {
            touched.SetLayer(ragdollLayer);
        }
        // For Head and DamageTransmitter the touched object only passes the hit on, so the figure
        // is the victim. It also stays the victim in the ragdoll row, where its life must not
        // change.
        ObjStatus* victim = &figure;
        if (std::string(c.tag) == "Head") {
            touched.AddComponent<game::HeadCol>().charaStatus = figure;
        } else if (std::string(c.tag) == "DamageTransmitter") {
            touched.AddComponent<game::DamageTransmitter>().receiver = figure;
        } else if (!c.ragdoll) {
            // The other tags carry their own status, so here the touched object itself takes the
            // damage.
            victim = &touched.AddComponent<ObjStatus>();
            victim->life = 100.0f;
        }
        runtime().Step();
        const int bloodBefore = BloodCount();
        damager->OnTriggerEnter(col);
        EXPECT_FLOAT_EQ(100.0f - victim->life, c.lifeLost);
        EXPECT_EQ(BloodCount() - bloodBefore, c.blood ? 1 : 0);
        if (c.lifeLost > 0.0f) {
            ASSERT_TRUE(victim->hitPos.has_value());
            // The hit position lies on the collider that was touched, not on the victim: for a
            // head hit the figure stands at z = 3 while the touched box is at the origin.
            EXPECT_EQ(*victim->hitPos, col.ClosestPointOnBounds(damager->transform().position()));
        }
    }
}

TEST_F(DamageModelTest, LifeIsClampedDeathHappensOnceAndLaterAttacksAreDropped) {
    auto& status = Target<ObjStatus>("Thing", 50.0f);
    runtime().Step();
    // 50 + 30 would be 80, but life stays at the full 50.
    status.ChangeLife(30.0f);
    EXPECT_FLOAT_EQ(status.life, 50.0f);  // never above initLife
    // 50 - 80 would be -30; life stops at 0 and the status is marked dead.
    status.Attacked(AttackedData(Source::Player, 80.0f));
    EXPECT_FLOAT_EQ(status.life, 0.0f);
    EXPECT_TRUE(status.dead);
    // Taken after the death, so any further event must come from the two calls that follow on the
    // dead object.
    const int starEvents = Count("starValue");
    status.Attacked(AttackedData(Source::Player, 5.0f));
    status.ChangeLife(0.0f);
    EXPECT_EQ(Count("starValue"), starEvents);
    EXPECT_FLOAT_EQ(status.attackedData->damage, 80.0f);  // the dropped attack is not stored
}

TEST_F(DamageModelTest, WantedLevelShareDependsOnSourceVictimAndFullLife) {
    struct Case {
        const char* name;
        Source source;
        float damage;
        ObjStatus::Origin origin;
        bool notIncrease;
        bool isPlayer;
        // Points are the damage cut to a whole number and capped at full life: 25.5 gives 25 and
        // 500 gives 100. An NPC source, an Act origin, notIncreaseStarValue or a player victim
        // brings it to 0. The capped row is fatal, yet a plain ObjStatus adds no kill reward,
        // unlike the CharaStatus in the character tests.
        int expected;
    };
    const std::array<Case, 7> cases{{
        {"player bullet", Source::Player, 30.0f, ObjStatus::Origin::Stage, false, false, 30},
        {"npc bullet", Source::NPC, 30.0f, ObjStatus::Origin::Stage, false, false, 0},
        {"explosion", Source::Explosion, 25.5f, ObjStatus::Origin::Star, false, false, 25},
        {"more than full life", Source::Player, 500.0f, ObjStatus::Origin::Stage, false, false, 100},
        {"mission object", Source::Player, 30.0f, ObjStatus::Origin::Act, false, false, 0},
        {"not increasing", Source::Explosion, 30.0f, ObjStatus::Origin::Stage, true, false, 0},
        {"the player", Source::Player, 30.0f, ObjStatus::Origin::Stage, false, true, 0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = testing_support::StarPointsSent();
        auto& status = Target<ObjStatus>("NPC", 100.0f);
        // The rules are set before the step and the attack, so the status already has them when it
        // starts.
        status.origin = c.origin;
        status.notIncreaseStarValue = c.notIncrease;
        status.isPlayer = c.isPlayer;
        runtime().Step();
        status.Attacked(AttackedData(c.source, c.damage));
        EXPECT_EQ(testing_support::StarPointsSent() - before, c.expected);
    }
}

TEST_F(DamageModelTest, DeathReportsFlagAndHorizontalDistanceOnlyForPlayerLaunchedKills) {
    struct Case {
        const char* name;
        ObjStatus::Flag flag;
        Source source;
        bool withPlayerPos;
        int flagsCounted;
        std::size_t distances;
    };
    const std::array<Case, 3> cases{{
        {"player bullet", ObjStatus::Flag::Clear, Source::Player, true, 1, 1},
        {"explosion", ObjStatus::Flag::Clear, Source::Explosion, false, 1, 0},
        {"flag none", ObjStatus::Flag::None, Source::Player, true, 0, 0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five defeats are required, so a single kill cannot complete the mission in the middle of
        // a case.
        StartMission(5);
        // All cases share one ActManager, so its count and distance list are cleared for each.
        act->clearFlagCount_present = 0;
        act->actResult->task_attackDistanceList.clear();
        // The height shows that only the ground plane counts: from (6, 0, 8) the full distance
        // would be about 14.1, the horizontal one is 10.
        auto& target = Target<ObjStatus>("NPC", 20.0f, {0.0f, 10.0f, 0.0f});  // on a roof
        target.gameObject().AddComponent<game::ObjCtrl>();
        target.flag = c.flag;
        target.actManager = *act;
        runtime().Step();
        // The explosion carries no launch position. Its kill still counts as a defeat but records
        // no distance.
        const std::optional<Vector3> from =
            c.withPlayerPos ? std::optional<Vector3>(Vector3{6.0f, 0.0f, 8.0f}) : std::nullopt;
        // The damage equals the 20 life, so a hit that brings life to exactly 0 already kills.
        target.Attacked(AttackedData(c.source, 20.0f, std::nullopt, from));
        EXPECT_TRUE(target.dead);
        EXPECT_EQ(act->clearFlagCount_present, c.flagsCounted);
        ASSERT_EQ(act->actResult->task_attackDistanceList.size(), c.distances);
        if (c.distances) {
            EXPECT_EQ(act->actResult->task_attackDistanceList[0], 10);  // 6-8-10 on the ground plane
        }
    }
}

TEST_F(DamageModelTest, PushFreesPhysicThingsAndKicksAlongTheDamagersForward) {
    GameObject& box = GameObject::Create("Box");
    box.SetTag("Thing");
    auto& body = box.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the box rests until the hit frees it, and any later motion
    // comes from the kick alone.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    body.SetMass(2.0f);
    auto& col = box.AddComponent<engine::BoxCollider>();
    box.AddComponent<game::Physic>().damageToPhysics = true;
    // A yaw of 90 degrees turns forward from +z to +x, which is why x is expected to move and z to
    // stay near 0.
    damager->transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
    damager->damage = 20.0f;
    runtime().Step();
    damager->OnTriggerEnter(col);
    EXPECT_FALSE(body.isKinematic());
    // The box is freed within the call, but the impulse shows in the velocity only after a physics
    // step.
    runtime().Step();
    // An impulse of forward × damage / 5 = 4 N·s on 2 kg.
    EXPECT_NEAR(body.velocity().x, 2.0f, 0.05f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 0.05f);
}

TEST_F(DamageModelTest, CarsHurtOnlyWhileDrivenAndMovingAndNeverTheirOwnBody) {
    // Builds the car as a chain: the controller with the speed on the holder, the body with the
    // driving state below it, and the damager below the body.
    GameObject& holder = GameObject::Create("CarHolder");
    auto& controller = holder.AddComponent<game::VehicleController>();
    GameObject& bodyObject = GameObject::Create("CarBody", &holder.transform());
    bodyObject.SetTag("VehicleBody");
    auto& carBody = bodyObject.AddComponent<game::VehicleBody>();
    auto& ownStatus = bodyObject.AddComponent<ObjStatus>();
    auto& ownCol = bodyObject.AddComponent<engine::BoxCollider>();
    GameObject& bumper = GameObject::Create("Damager", &bodyObject.transform());
    auto& carDamager = bumper.AddComponent<game::DamagerVehicle>();
    carDamager.damage = 15.0f;
    auto& person = Target<ObjStatus>("NPC", 100.0f, {0.0f, 0.0f, 2.0f});
    runtime().Step();
    auto* personCol = person.GetComponent<engine::BoxCollider>();

    struct Case {
        const char* name;
        game::VehicleBody::State state;
        float speed;
        float lifeLost;
        Source source;
    };
    const std::array<Case, 4> cases{{
        {"parked", game::VehicleBody::State::Free, 5.0f, 0.0f, Source::Player},
        {"traffic standing", game::VehicleBody::State::NPC, 0.0f, 0.0f, Source::NPC},
        {"traffic moving", game::VehicleBody::State::NPC, 8.0f, 15.0f, Source::NPC},
        {"player driving", game::VehicleBody::State::Player, -3.0f, 15.0f, Source::Player},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One person serves all cases, so the life and the last attack are reset; otherwise a
        // source from an earlier row could still be read.
        person.life = 100.0f;
        person.attackedData.reset();
        carBody.state = c.state;
        controller.currentSpeed = c.speed;
        // Has to follow the change of state, because the source depends on who drives: NPC for
        // traffic, Player for the player.
        carDamager.SetSource();
        carDamager.OnTriggerEnter(*personCol);
        // Touching the car's own body is tried in every state, and its status must never record an
        // attack.
        carDamager.OnTriggerEnter(ownCol);
        // Both conditions are needed: the parked car does no harm even at speed 5, and traffic
        // does none at speed 0. Reversing at -3 counts as moving.
        EXPECT_FLOAT_EQ(100.0f - person.life, c.lifeLost);
        if (c.lifeLost > 0.0f) {
            EXPECT_EQ(person.attackedData->source, c.source);
        }
        EXPECT_FALSE(ownStatus.attackedData.has_value());
    }
}

TEST_F(DamageModelTest, ObstacleClearingRemovesTrafficParkedCarsAndWrecksButNotThePlayersCar) {
    // Makes a holder with a car body under it and returns the body; the holder is reached through
    // the parent. Everything stays at the origin, right where the target is.
    auto car = [](const char* name, const char* tag, game::VehicleBody::State state) -> GameObject& {
        GameObject& holder = GameObject::Create(std::string(name) + "Holder");
        GameObject& body = GameObject::Create(name, &holder.transform());
        body.SetTag(tag);
        body.AddComponent<engine::BoxCollider>();
        body.AddComponent<game::VehicleBody>().state = state;
        return body;
    };
    GameObject& traffic = car("Traffic", "VehicleBody", game::VehicleBody::State::NPC);
    GameObject& parked = car("Parked", "VehicleBody", game::VehicleBody::State::Free);
    GameObject& driven = car("Driven", "VehicleBody", game::VehicleBody::State::Player);
    GameObject& wreck = car("Wreck", "DeadVehicle", game::VehicleBody::State::Free);
    // References are taken before the cleaning, since a plain C++ reference to a destroyed object
    // could not be tested afterwards.
    engine::Ref<GameObject> trafficHolder = traffic.transform().parent()->gameObject();
    engine::Ref<GameObject> parkedHolder = parked.transform().parent()->gameObject();
    engine::Ref<GameObject> parkedRef = parked, drivenRef = driven, wreckRef = wreck;
    GameObject& self = GameObject::Create("Target");
    auto& ctrl = self.AddComponent<game::ObjCtrl>();
    runtime().Step();
    ctrl.CleanAroundObstacle();
    // Removal takes effect in this step, so the results are read after it.
    runtime().Step();
    // Traffic disappears together with its holder, while a parked car loses only its body and the
    // holder stays. The wreck has the same state as the parked car and differs by its tag,
    // DeadVehicle.
    EXPECT_EQ(trafficHolder, nullptr);
    EXPECT_EQ(parkedRef, nullptr);
    EXPECT_NE(parkedHolder, nullptr);
    EXPECT_NE(drivenRef, nullptr);
    EXPECT_EQ(wreckRef, nullptr);
}

}  // namespace
}  // namespace damage_test
