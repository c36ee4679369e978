// Damage to cars: smoke where a hit lands, the fire below 30 % life, the halved wanted points, and
// what a car's destruction does to whoever is in it or on its roof.

#include <array>
#include <vector>

#include "engine/core/EventLog.h"
#include "game/combat/AttackedData.h"
#include "game/player/PlayerCollision.h"
#include "game/vehicle/VehicleBody_Dead.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicle_test {
namespace {

using Source = game::Damager::Source;

// Drives VehicleStatus through direct Attacked calls on cars spawned from their real templates,
// then reads the outcome from the scene graph, the event log and the control switch. Hit supplies
// the damage and Count finds the effects hung on the car. Checks made straight after a hit see
// what Attacked does within the call; those after runtime().Step(2) see what the following frames
// finish.
class VehicleStatusTest : public VehicleFixture {
  protected:
    static void Hit(game::VehicleStatus& status, float damage, Source source = Source::Player) {
        const Vector3 at = status.transform().position() + Vector3(1.0f, 0.8f, 0.0f);
        status.Attacked(game::AttackedData(source, damage, at));
    }
    // Looks at direct children only, so an effect parented deeper in the car or left loose in the
    // scene is not counted.
    static int Count(const GameObject& car, const std::string& name) {
        int n = 0;
        for (const engine::Transform* child : car.transform().children()) {
            n += child->gameObject().name == name ? 1 : 0;
        }
        return n;
    }
};

TEST_F(VehicleStatusTest, EveryHitLeavesSmokeAndTheFireStartsOnceOnTheHitBelowThirtyPercent) {
    game::CarBody& car = Car("CarMedium", {0.0f, 0.0f, 8.0f});
    game::VehicleStatus& status = Status(car);
    // The damage steps below are worked out from a full life of 100, so the test stops here if the
    // template differs.
    ASSERT_FLOAT_EQ(status.initLife, 100.0f);
    struct Step {
        float damage;
        bool fire;
    };
    // Life runs 100, 60, 30, 29, 9. Exactly 30 must not burn, 29 must, and the hit down to 9 must
    // not add a second fire.
    const std::array<Step, 4> hits{{{40.0f, false}, {30.0f, false}, {1.0f, true}, {20.0f, true}}};
    int n = 0;
    for (const Step& s : hits) {
        Hit(status, s.damage, Source::NPC);
        ++n;
        SCOPED_TRACE(status.life);
        EXPECT_EQ(Count(car.gameObject(), "CarSmoke"), n) << "a puff per hit, carried by the car";
        EXPECT_EQ(static_cast<bool>(status.dyingFire), s.fire);
        EXPECT_EQ(Count(car.gameObject(), "DyingFire"), s.fire ? 1 : 0);
    }
    const Vector3 firePos = status.dyingFirePos->position();
    EXPECT_LT(Vector3::Distance(status.dyingFire->transform().position(), firePos), 1e-4f);
}

TEST_F(VehicleStatusTest, FifteenDamageFromThePlayerHandsSevenToTheWantedMeter) {
    game::CarBody& car = Car("CarMedium", {0.0f, 0.0f, 8.0f});
    // The amounts the meter was handed, from its "starValue" events.
    auto handed = [this] {
        // Rebuilt from the whole log on each call, so an unchanged {7} after the second hit means
        // nothing was added.
        std::vector<int> amounts;
        for (const engine::LoggedEvent& e : runtime().eventLog().events()) {
            if (e.name == "starValue") {
                amounts.push_back(e.fields["amount"].get<int>());
            }
        }
        return amounts;
    };
    // Half of 15 is 7.5, and the meter receives the whole number 7, not 8.
    Hit(Status(car), 15.0f);
    EXPECT_EQ(handed(), std::vector<int>{7});
    Hit(Status(car), 15.0f, Source::NPC);
    EXPECT_EQ(handed(), std::vector<int>{7}) << "other people's damage counts nothing";
}

TEST_F(VehicleStatusTest, ADestroyedDrivenCarPutsThePlayerAtTheExitBeforeTheWreckExplodes) {
    game::CarBody& car = Car("CarMedium", {0.0f, 0.0f, 8.0f}, 90.0f);
    Board(car);
    // Copied before the hit, because the car and its exit point are gone afterwards. The 90 degree
    // yaw makes the exit depend on the car's rotation.
    const Vector3 exit = car.getOutPos->position();
    Hit(Status(car), 500.0f);
    EXPECT_FALSE(controlSwitch().riding);
    EXPECT_TRUE(player().activeSelf());
    EXPECT_LT(Vector3::Distance(player().transform().position(), exit), 1e-4f);
    EXPECT_EQ(engine::FindObjectsOfType<game::VehicleBody_Dead>().size(), 1u) << "the wreck, not yet started";
    runtime().Step(2);
    EXPECT_EQ(engine::FindObjectsOfType<game::CarBody>().size(), 0u);
    EXPECT_TRUE(Control("HumanUI").activeSelf());
    EXPECT_EQ(GameObject::Find("DeadBody_CarMedium")->tag(), "DeadVehicle");
}

TEST_F(VehicleStatusTest, ADestroyedTrafficCarLeavesThePlayerRidingOnItsRoofInTheScene) {
    game::NPCarController& traffic = Traffic(1, {0.0f, 0.0f, 8.0f});
    game::CarBody& body = *traffic.carBody;
    ASSERT_TRUE(body.col_ceiling->activeSelf());
    // On the roof, as the roof volume attaches the figure.
    player().transform().SetParent(&body.transform(), true);
    // Both links are set by hand, the transform parent and currentParent, and the destruction has
    // to clear both.
    player().GetComponent<game::PlayerCollision>()->currentParent = body.gameObject();
    Hit(Status(body), 500.0f);
    runtime().Step(2);
    EXPECT_TRUE(engine::FindObjectsOfType<game::NPCarController>().empty()) << "the holder goes with its car";
    // Must be an ASSERT: player() dereferences a plain pointer, which would dangle in the checks
    // below if the player had been destroyed with the car.
    ASSERT_NE(GameObject::Find("Player"), nullptr);
    EXPECT_EQ(player().transform().parent(), nullptr);
    EXPECT_EQ(player().GetComponent<game::PlayerCollision>()->currentParent, nullptr);
}

}  // namespace
}  // namespace vehicle_test
