// Falls: the drop is measured from the first airborne frame to the landing, and a long one hurts.

#include <ostream>

#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

class FallTest : public PlayerFixture {
  protected:
    /// Lets the figure settle on the floor and returns its resting height.
    float SettleOnFloor() {
        Floor();
        SpawnPlayer({0.0f, 0.2f, 0.0f});
        EXPECT_TRUE(StepUntilGrounded());
        runtime().Step(5);
        return player().transform().position().y;
    }
    /// Lifts the figure so that its first airborne frame is `drop` metres above its resting height
    /// `rest` (one frame of gravity is added back), then lets it fall to the floor.
    void DropFrom(float rest, float drop) {
        controller().Warp({0.0f, rest + drop + kGravity * kDt * kDt, 0.0f});
        runtime().Step(1);
        ASSERT_TRUE(controller().falling);
        EXPECT_NEAR(controller().fallStartPosY, rest + drop, 1e-3f);
        ASSERT_TRUE(StepUntilLanded());
    }
};

struct FallCase {
    float drop;       // metres
    float lifeAfter;  // from 100
};
std::ostream& operator<<(std::ostream& os, const FallCase& c) {
    return os << c.drop << " m";
}

class FallDamage : public FallTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallDamage, DropOntoTheFloorCostsLifeByHeight) {
    const float rest = SettleOnFloor();
    DropFrom(rest, GetParam().drop);
    EXPECT_FLOAT_EQ(status().life, GetParam().lifeAfter);
    EXPECT_FLOAT_EQ(engine::SaveStore::LoadFloat(game::SaveKey::PlayerLife, -1.0f), GetParam().lifeAfter)
        << "life is written to the store at once";
    EXPECT_FLOAT_EQ(hud().lifeSlider->value(), GetParam().lifeAfter) << "the life bar follows";
    EXPECT_EQ(player().activeSelf(), GetParam().lifeAfter > 0.0f)
        << "a fatal fall keeps but hides the figure";
}

INSTANTIATE_TEST_SUITE_P(Heights, FallDamage,
                         ::testing::Values(FallCase{3.0f, 100.0f}, FallCase{15.0f, 100.0f},
                                           FallCase{15.01f, 80.0f}, FallCase{40.0f, 80.0f},
                                           FallCase{40.01f, 0.0f}));

TEST_F(FallTest, WarpInMidFallCountsAsNoFall) {
    const float rest = SettleOnFloor();
    controller().Warp({0.0f, rest + 30.0f, 0.0f});
    runtime().Step(40);  // well into a fall that would cost 20 life
    ASSERT_TRUE(controller().falling);
    controller().Warp({5.0f, rest + 0.5f, 0.0f});
    EXPECT_FALSE(controller().falling);
    ASSERT_TRUE(StepUntilLanded());
    EXPECT_FLOAT_EQ(status().life, 100.0f);
    EXPECT_NEAR(player().transform().position().x, 5.0f, 1e-3f);
}

}  // namespace
}  // namespace player_test
