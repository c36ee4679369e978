// Riding on a car's roof: the roof volume adopts the figure, the ground takes it back.

#include "game/player/PlayerCollision.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

class RideTest : public PlayerFixture {};

TEST_F(RideTest, RoofVolumeCarriesTheFigureUntilItStepsOntoTheField) {
    Floor();
    GameObject& car = testing_support::Box("Car", {0.0f, 0.75f, 0.0f}, {2.0f, 1.5f, 4.0f});
    GameObject& roof = testing_support::Box("Roof", {0.0f, 1.6f, 0.0f}, {2.0f, 0.3f, 4.0f}, "CarCeiling");
    roof.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    roof.transform().SetParent(&car.transform(), true);

    SpawnPlayer({0.0f, 2.5f, 0.0f});
    ASSERT_TRUE(StepUntilGrounded());
    runtime().Step(3);
    auto& collision = *player().GetComponent<game::PlayerCollision>();
    ASSERT_EQ(player().transform().parent(), &car.transform());
    EXPECT_EQ(collision.currentParent, &car);

    // The car drives 1 m along +x; the figure goes with it.
    const float startX = player().transform().position().x;
    for (int i = 0; i < 20; ++i) {
        car.transform().Translate({0.05f, 0.0f, 0.0f}, engine::Transform::Space::World);
        runtime().Step(1);
    }
    EXPECT_NEAR(player().transform().position().x - startX, 1.0f, 1e-3f);

    // Walk off the side onto the street: the field takes the figure back.
    hud().moveStick->SetStickAxes({1.0f, 0.0f});
    for (int i = 0; i < 240 && player().transform().parent(); ++i) {
        runtime().Step(1);
    }
    hud().moveStick->SetStickAxes({0.0f, 0.0f});
    EXPECT_EQ(player().transform().parent(), nullptr);
    EXPECT_EQ(collision.currentParent, nullptr);
    EXPECT_LT(player().transform().position().y, 0.5f) << "detached on the ground, not in the air";
}

}  // namespace
}  // namespace player_test
