// The player's life: clamped to 0..100, shown on the life bar and written to the store on every change.

#include "engine/platform/SaveStore.h"
#include "game/character/CharaAppear.h"
#include "game/character/CharaSetter.h"
#include "game/combat/AttackedData.h"
#include "game/foundation/SaveKey.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

// Checks that the player's life agrees in three places, the status component, the life bar and the
// save store, and that bad stored values are corrected when a figure is set up. Tests that need a
// special stored value write it before SpawnPlayer, because the figure reads the store as it
// starts. Hits go through Attacked and healing through ChangeLife.
class StatusTest : public PlayerFixture {
  protected:
    // The fallback of -1 lies outside 0..100, so a missing entry cannot pass for a valid life.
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
    // Each change builds on the one before: 64 - 30 = 34, 34 + 50 = 84, then 134 is cut to 100 and
    // -150 is raised to 0. The deadly hit must stay last.
    for (const Change c :
         {Change{-30.0f, 34.0f}, Change{50.0f, 84.0f}, Change{50.0f, 100.0f}, Change{-250.0f, 0.0f}}) {
        if (c.amount < 0.0f) {
            // Attacked takes damage as a positive amount, hence the changed sign.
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

TEST_F(StatusTest, AStoredLifeOutOfRangeOrOfTheOtherNumericTypeIsBroughtBackAtLoad) {
    Floor();
    struct Case {
        float stored;
        bool asInt;  // written as an integer, as an older or edited store may hold it
        float life;
    };
    for (const Case c : {Case{150.0f, false, 100.0f}, Case{-5.0f, false, 0.0f}, Case{64.0f, true, 64.0f}}) {
        SCOPED_TRACE(c.stored);
        if (c.asInt) {
            // The cast picks the integer form of Save, so the entry is stored with the other
            // numeric type.
            engine::SaveStore::Save(game::SaveKey::PlayerLife, static_cast<int>(c.stored));
        } else {
            engine::SaveStore::Save(game::SaveKey::PlayerLife, c.stored);
        }
        GameObject& figure = SpawnPlayer({0.0f, 0.05f, 0.0f});
        runtime().Step(1);
        EXPECT_FLOAT_EQ(figure.GetComponent<game::PlayerStatus>()->life, c.life);
        // The rig goes first because rig() finds it through the figure, and it would outlive the
        // figure otherwise. The step afterwards clears both before the next spawn.
        engine::Destroy(rig().gameObject());  // the rig follows its figure and goes with it
        engine::Destroy(figure);
        runtime().Step(1);
    }
}

TEST_F(StatusTest, AStoredCharacterOutOfRangeShowsTheFirstCharacter) {
    Floor();
    for (int stored : {-5, -2, 99}) {
        SCOPED_TRACE(stored);
        engine::SaveStore::Save(game::SaveKey::PlayerChara, stored);
        GameObject& figure = SpawnPlayer({0.0f, 0.05f, 0.0f});
        runtime().Step(1);
        const game::CharaAppear& appear = *figure.GetComponent<game::CharaSetter>()->charaAppear;
        int shown = 0;
        for (const auto& f : appear.figures) {
            // Empty slots are skipped. The total must be exactly one, as two active figures would
            // be drawn over each other.
            shown += f && f->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << "the player is invisible";
        EXPECT_TRUE(appear.figures[0]->activeSelf());
        engine::Destroy(rig().gameObject());  // the rig follows its figure and goes with it
        engine::Destroy(figure);
        runtime().Step(1);
    }
}

TEST_F(StatusTest, SurvivedHitPlaysTheHitReaction) {
    Floor();
    SpawnPlayer({0.0f, 0.05f, 0.0f});
    ASSERT_TRUE(StepUntilGrounded());
    // Ten points off a full life leave the figure alive, so it reacts and is back in its normal
    // state a second later.
    status().Attacked(game::AttackedData(game::Damager::Source::NPC, 10.0f));
    runtime().Step(1);
    EXPECT_EQ(animState(), "Damage");
    runtime().Step(60);
    EXPECT_EQ(animState(), "Locomotion");
}

}  // namespace
}  // namespace player_test
