// The player's life: clamped to 0..100, shown on the life bar and written to the store on every change.

#include "engine/platform/SaveStore.h"
#include "game/combat/AttackedData.h"
#include "game/foundation/SaveKey.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

class StatusTest : public PlayerFixture {
  protected:
    static float Stored() { return engine::SaveStore::LoadFloat(game::SaveKey::PlayerLife, -1.0f); }
};

TEST_F(StatusTest, LifeStartsFromTheStoreAndEveryChangeIsStoredAtOnce) {
    engine::SaveStore::Save(game::SaveKey::PlayerLife, 64.0f);  // left by an earlier run
    Floor();
    SpawnPlayer({0.0f, 0.05f, 0.0f});
    runtime().Step(1);
    EXPECT_FLOAT_EQ(status().life, 64.0f);
    EXPECT_FLOAT_EQ(hud().lifeSlider->value(), 64.0f) << "shown at set-up";

    struct Change {
        float amount;  // + heals, - hurts
        float life;
    };
    for (const Change c :
         {Change{-30.0f, 34.0f}, Change{50.0f, 84.0f}, Change{50.0f, 100.0f}, Change{-250.0f, 0.0f}}) {
        if (c.amount < 0.0f) {
            status().Attacked(game::AttackedData(game::Damager::Source::NPC, -c.amount));
        } else {
            status().ChangeLife(c.amount);
        }
        EXPECT_FLOAT_EQ(status().life, c.life) << "after " << c.amount;
        EXPECT_FLOAT_EQ(Stored(), c.life) << "after " << c.amount;
        EXPECT_FLOAT_EQ(hud().lifeSlider->value(), c.life) << "after " << c.amount;
    }
    EXPECT_TRUE(status().dead);
    EXPECT_FALSE(player().activeSelf()) << "the dead figure is kept, switched off";
    EXPECT_FALSE(player().destroyQueued());

    status().Attacked(game::AttackedData(game::Damager::Source::NPC, 10.0f));
    EXPECT_FLOAT_EQ(Stored(), 0.0f) << "attacks on the dead are ignored";
}

TEST_F(StatusTest, SurvivedHitPlaysTheHitReaction) {
    Floor();
    SpawnPlayer({0.0f, 0.05f, 0.0f});
    ASSERT_TRUE(StepUntilGrounded());
    status().Attacked(game::AttackedData(game::Damager::Source::NPC, 10.0f));
    runtime().Step(1);
    EXPECT_EQ(animState(), "Damage");
    runtime().Step(60);
    EXPECT_EQ(animState(), "Locomotion");
}

}  // namespace
}  // namespace player_test
