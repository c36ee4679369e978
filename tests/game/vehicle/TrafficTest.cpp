// Parked-car spots and traffic: the Random spot's remembered choice, slowing behind a traffic car
// and the fresh speed 20 s later, stopping for a parked car, never yielding to the player's car, a
// car at speed 0 that neither sounds nor hurts, and turning at the car waypoint it reaches.

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/ObjStatus.h"
#include "game/npc/WP.h"
#include "game/vehicle/FreeCarGenerator.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicle_test {
namespace {

using Type = game::CarGenerator::Type;

// The player stands at the origin; traffic runs along x = 20, out of its way.
class TrafficTest : public VehicleFixture {
  protected:
    /// A traffic car at `at` heading +z toward a far mark, at `speed` m/s.
    game::NPCarController& Driving(const Vector3& at, float speed) {
        // The mark lies 500 m ahead so that the car does not arrive during a test: the longest
        // run, 34 s at 8 m/s, covers 272 m. The speed is written after `Traffic` returns and so
        // replaces the one the car came with.
        game::NPCarController& car = Traffic(1, at);
        car.target = GameObject::Create("Mark").transform();
        car.target->SetPosition(at + Vector3(0.0f, 0.0f, 500.0f));
        car.currentSpeed = speed;
        return car;
    }
};

TEST_F(TrafficTest, ARandomSpotBuildsATruckOneDrawInThreeAndRemembersItsChoice) {
    struct Case {
        int draw;
        Type type;
        const char* car;
    };
    for (const Case c : std::array<Case, 3>{{{0, Type::Truck, "Truck"},
                                             {1, Type::CarMedium, "CarMedium"},
                                             {2, Type::CarMedium, "CarMedium"}}}) {
        SCOPED_TRACE(c.draw);
        // Adding the component below already makes the draw, so the value has to be queued before
        // that line.
        engine::Random::QueueInt(c.draw);
        GameObject& spot = GameObject::Create("Spot");
        spot.transform().SetPosition({10.0f, 0.0f, 10.0f});
        // The type and the car are checked with no frame in between, so the spot must choose and
        // build while it is being added.
        auto& generator = spot.AddComponent<game::FreeCarGenerator>();
        EXPECT_EQ(generator.type, c.type);
        ASSERT_TRUE(generator.car);
        EXPECT_EQ(generator.car->name, c.car);
        EXPECT_EQ(generator.GetName(), c.car) << "no second draw";
        game::CarBody& body = *generator.car->GetComponent<game::CarBody>();
        EXPECT_EQ(body.state, game::VehicleBody::State::Free);
        runtime().Step();
        EXPECT_EQ(GameObject::Find("Spot"), nullptr) << "the spot removes itself";
        // The car outlives the spot that built it and can be boarded.
        EXPECT_TRUE(body.col_getIn->activeSelf());
        // The next case builds at the same place, so this car has to be gone by then.
        engine::Destroy(body.gameObject());
        runtime().Step();
    }
}

TEST_F(TrafficTest, BehindATrafficCarGoingNineACarDropsToSixAndDrawsAFreshSpeedTwentySecondsLater) {
    game::NPCarController& ahead = Traffic(1, {20.0f, 0.0f, 30.0f});
    ahead.currentSpeed = 9.0f;  // no target: it stands, reporting 9
    game::NPCarController& behind = Driving({20.0f, 0.0f, 0.0f}, 12.0f);
    // -1 means not slowed yet. The loop ends at the first frame with a speed below 12 and keeps
    // that moment; 600 frames without one leave it negative and fail the assertion.
    float slowedAt = -1.0f;
    for (int i = 0; i < 600 && slowedAt < 0.0f; ++i) {
        runtime().Step();
        if (behind.currentSpeed < 12.0f) {
            slowedAt = engine::Time::time;
        }
    }
    ASSERT_GT(slowedAt, 0.0f) << "never reached the car ahead";
    EXPECT_FLOAT_EQ(behind.currentSpeed, 6.0f);
    // The two advances bracket the 20 s: after 19.5 s the speed must still be 6, and after 20.5 s
    // it must have been drawn again, within the limits for traffic.
    runtime().Advance(19.5f);
    EXPECT_FLOAT_EQ(behind.currentSpeed, 6.0f);
    runtime().Advance(1.0f);
    const game::VehicleStatus& status = Status(*behind.carBody);
    EXPECT_NE(behind.currentSpeed, 6.0f) << "a fresh draw";
    EXPECT_GE(behind.currentSpeed, status.speed_npc_min);
    EXPECT_LE(behind.currentSpeed, status.speed_npc_max);
}

TEST_F(TrafficTest, AParkedCarAheadStopsTrafficForGoodAndThePlayersCarNever) {
    struct Case {
        const char* name;
        bool driven;
        bool stops;
    };
    for (const Case c :
         std::array<Case, 2>{{{"parked", false, true}, {"driven by the player", true, false}}}) {
        SCOPED_TRACE(c.name);
        game::CarBody& obstacle = Car("CarMedium", {20.0f, 0.0f, 25.0f});
        if (c.driven) {
            Board(obstacle);
        }
        game::NPCarController& car = Driving({20.0f, 0.0f, 0.0f}, 8.0f);
        // At 8 m/s four seconds are worth 32 m, more than the 25 m to the obstacle, so a car that
        // yields has stopped before its position is noted.
        runtime().Advance(4.0f);
        const float z = car.transform().position().z;
        runtime().Advance(30.0f);
        EXPECT_EQ(car.currentSpeed == 0.0f, c.stops);
        // Exact equality is intended. A stopped car may not creep at all in 30 s, and the same
        // line requires the other case to have moved on.
        EXPECT_EQ(car.transform().position().z == z, c.stops) << "a stopped car does not move on by itself";
        if (c.driven) {
            // The player has to be out before the obstacle is destroyed, because a boarded car is
            // tied to the player's controls.
            controlSwitch().GetOut();
        }
        engine::Destroy(obstacle.gameObject());
        engine::Destroy(car.gameObject());
        runtime().Step();
    }
}

TEST_F(TrafficTest, ACarAtSpeedZeroIsSilentAndHarmlessAndAMovingOneSoundsAndHurts) {
    game::CarBody& parked = Car("CarMedium", {-10.0f, 0.0f, 0.0f});
    struct Case {
        float speed;
        bool heard;
        bool hurts;
    };
    for (const Case c : std::array<Case, 2>{{{0.0f, false, false}, {4.0f, true, true}}}) {
        SCOPED_TRACE(c.speed);
        game::NPCarController& car = Traffic(1, {10.0f, 0.0f, 0.0f});
        // The car has no target and so stays in place even at 4. Both cases have the same
        // geometry, and the speed value alone decides between silent and loud, harmless and
        // harmful.
        car.currentSpeed = c.speed;
        // A person standing at the bumper.
        GameObject& person = testing_support::Box(
            "Person", car.transform().position() + Vector3(0.0f, 1.0f, 2.2f), {0.5f, 1.8f, 0.5f}, "NPC");
        auto& life = person.AddComponent<game::ObjStatus>();
        // Kinematic, so that contact cannot push the person away from the bumper during the three
        // frames.
        person.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        runtime().Step(3);
        auto* engineSound = car.carBody->GetComponent<engine::AudioSource>();
        EXPECT_EQ(engineSound->volume > 0.0f, c.heard);
        // Life below 100 is taken as a hit; the amount of damage does not matter here.
        EXPECT_EQ(life.life < 100.0f, c.hurts);
        engine::Destroy(person);
        engine::Destroy(car.gameObject());
        runtime().Step();
    }
    EXPECT_FLOAT_EQ(parked.GetComponent<engine::AudioSource>()->volume, 0.0f) << "a parked car is silent";
}

TEST_F(TrafficTest, ACarReachingItsCarWaypointHeadsForTheLinkedOneButAPeoplesWaypointLeavesItBe) {
    auto waypoint = [](const char* tag, float z) -> game::WP& {
        GameObject& go = GameObject::Create(tag);
        // The tag is what tells a car waypoint from one for people; both kinds are otherwise built
        // alike.
        go.SetTag(tag);
        go.transform().SetPosition({20.0f, 0.0f, z});
        // The trigger reaches 2 m either way along z, so the one at 30 begins at 28.
        go.AddComponent<engine::BoxCollider>(Vector3(0.0f, 1.0f, 0.0f), Vector3(4.0f, 2.0f, 4.0f))
            .SetIsTrigger(true);
        return go.AddComponent<game::WP>();
    };
    game::WP& next = waypoint(game::WP::CAR_TAG, 80.0f);
    game::WP& people = waypoint(game::WP::CHARA_TAG, 15.0f);
    // This waypoint gets a link of its own, so a car that wrongly followed it would change its
    // target and be noticed.
    people.nextWPs.emplace_back(&GameObject::Create("Sidewalk").transform());
    game::WP& reached = waypoint(game::WP::CAR_TAG, 30.0f);
    reached.nextWPs.emplace_back(&next.transform());
    game::NPCarController& car = Traffic(1, {20.0f, 0.0f, 0.0f});
    car.target = reached.transform();
    car.currentSpeed = 8.0f;
    // At 8 m/s three seconds bring the car to about z = 24: beyond the people's waypoint at 15,
    // before the trigger that begins at 28.
    runtime().Advance(3.0f);  // past the people's waypoint, short of the car's
    EXPECT_EQ(car.target.get(), &reached.transform());
    // Five seconds in all make about 40 m, past the waypoint at 30 but well short of the linked
    // one at 80, so the target has changed exactly once.
    runtime().Advance(2.0f);
    EXPECT_EQ(car.target.get(), &next.transform());
}

}  // namespace
}  // namespace vehicle_test
