// The wanted-level squad: its size following the level one step every 3 s, capped at six; its
// fighters' mask, chase speed, origin and appearance point by level; the oldest dismissed first; a
// killed fighter replaced; the parameter index by level; and waypoints too few or none at all.

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/character/CharaSetter.h"
#include "game/combat/ObjStatus.h"
#include "game/npc/FighterCtrl.h"
#include "tests/game/wanted/WantedFixture.h"

namespace wanted_test {
namespace {

using game::CharaSetter;
using game::FighterCtrl;

/// Waypoints on a line away from the player, at these distances (metres).
constexpr std::array<float, 11> kDistances{5, 10, 16, 20, 25, 31, 35, 40, 45, 50, 55};

std::vector<Vector3> Line() {
    std::vector<Vector3> out;
    for (float d : kDistances) {
        out.emplace_back(d, 0.0f, 0.0f);
    }
    return out;
}

class SquadTest : public WantedFixture {
  protected:
    /// Holds the meter at `level` (the drain stopped) and runs `steps` squad steps.
    void HoldLevel(int level, int steps) {
        star->decreaseSpeed_base = star->decreaseSpeed_real = 0.0f;
        SetValue(static_cast<float>(level * star->LEVEL_INTERVAL) + 50.0f);
        for (int i = 0; i < steps; ++i) {
            updater->UpdateObjCount();
            runtime().Step();
        }
    }
    int SquadSize() const {
        int n = 0;
        for (const auto& f : updater->fighters) {
            n += f != nullptr ? 1 : 0;
        }
        return n;
    }
};

TEST_F(SquadTest, AtLevelTwoTheSquadGrowsToTwoAtThreeAndSixSecondsAndStays) {
    Build(Line());
    star->decreaseSpeed_base = star->decreaseSpeed_real = 0.0f;
    SetValue(250.0f);
    runtime().Advance(2.9f);
    EXPECT_EQ(SquadSize(), 0);
    runtime().Advance(0.2f);
    EXPECT_EQ(SquadSize(), 1);
    runtime().Advance(3.0f);
    EXPECT_EQ(SquadSize(), 2);
    runtime().Advance(6.0f);
    EXPECT_EQ(SquadSize(), 2);
}

TEST_F(SquadTest, SizeMaskSpeedAndAppearanceDistanceFollowTheLevel) {
    struct Case {
        int level;
        int size;
        CharaSetter::HeadObj head;
        float speed;
        float minDistance;
    };
    const std::array<Case, 4> cases{{
        {2, 2, CharaSetter::HeadObj::Chicken, 4.0f, 15.0f},
        {5, 5, CharaSetter::HeadObj::Chicken, 4.0f, 30.0f},
        {9, 6, CharaSetter::HeadObj::Chicken, 4.0f, 30.0f},
        {10, 6, CharaSetter::HeadObj::Horse, 6.0f, 30.0f},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Build(Line());
        HoldLevel(c.level, 8);
        ASSERT_EQ(SquadSize(), c.size);
        std::vector<float> nearest;
        for (float d : kDistances) {
            if (d >= c.minDistance) {
                nearest.push_back(d);
            }
        }
        nearest.resize(std::min<std::size_t>(nearest.size(), 6));
        for (const auto& fighter : updater->fighters) {
            EXPECT_EQ(fighter->GetComponent<CharaSetter>()->headObj, c.head);
            EXPECT_FLOAT_EQ(fighter->GetComponent<FighterCtrl>()->chaseSpeed, c.speed);
            EXPECT_TRUE(fighter->GetComponent<game::ObjStatus>()->IsStarObj());
            EXPECT_TRUE(fighter->GetComponent<FighterCtrl>()->initNotice);
            // Placed at one of the six nearest waypoints far enough away (they have not moved far yet).
            const float x = fighter->transform().position().x;
            const bool near =
                std::any_of(nearest.begin(), nearest.end(), [x](float d) { return std::abs(d - x) < 3.0f; });
            EXPECT_TRUE(near) << "placed near x = " << x;
        }
    }
}

TEST_F(SquadTest, FallingFromLevelThreeToOneDismissesTheTwoOldestOnePerStep) {
    Build(Line());
    HoldLevel(3, 3);
    ASSERT_EQ(SquadSize(), 3);
    const std::vector<engine::Ref<GameObject>> squad = updater->fighters;
    HoldLevel(1, 1);
    EXPECT_EQ(SquadSize(), 2);
    EXPECT_TRUE(squad[0]->GetComponent<FighterCtrl>()->neverNotice);
    EXPECT_FALSE(squad[1]->GetComponent<FighterCtrl>()->neverNotice);
    HoldLevel(1, 1);
    ASSERT_EQ(SquadSize(), 1);
    EXPECT_TRUE(squad[1]->GetComponent<FighterCtrl>()->neverNotice);
    EXPECT_TRUE(updater->fighters.front() == squad[2]);
    runtime().Advance(FighterCtrl::STAR_STOP_DESTROY_DELAY + 0.1f);
    EXPECT_TRUE(squad[0] == nullptr);  // gone 5 s after being dismissed
}

TEST_F(SquadTest, AKilledFighterIsReplacedAtALaterStep) {
    Build(Line());
    HoldLevel(1, 1);
    ASSERT_EQ(SquadSize(), 1);
    engine::Ref<GameObject> first = updater->fighters.front();
    engine::Destroy(*first);
    runtime().Step();
    HoldLevel(1, 1);
    ASSERT_EQ(SquadSize(), 1);
    EXPECT_FALSE(updater->fighters.front() == first);
}

TEST_F(SquadTest, TheParameterIndexDependsOnTheLevel) {
    struct Case {
        int level;
        std::vector<int> queued;
        int index;
    };
    const std::array<Case, 5> cases{{{1, {1}, 1}, {5, {1}, 1}, {6, {2}, 2}, {10, {0}, 3}, {10, {1, 2}, 2}}};
    Build(Line());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        star->value = static_cast<float>(c.level * star->LEVEL_INTERVAL);
        for (int v : c.queued) {
            engine::Random::QueueInt(v);
        }
        EXPECT_EQ(generator->GetFightersWeaponNum(), c.index);
    }
}

TEST_F(SquadTest, FewCandidatesAreDrawnAmongThoseThatExistAndNoneSkipsTheStep) {
    // Only 16 and 20 are 15 m or more away at level 1.
    Build({{5, 0, 0}, {10, 0, 0}, {16, 0, 0}, {0, 0, 20}});
    star->value = 150.0f;
    std::set<engine::Transform*> drawn;
    for (int pick : {5, 0, 1, 3}) {
        engine::Random::QueueInt(pick);  // a draw past the two candidates is clamped into them
        engine::Transform* at = generator->GetFighterPos();
        ASSERT_NE(at, nullptr);
        EXPECT_GE(at->position().magnitude(), 15.0f);
        drawn.insert(at);
    }
    EXPECT_EQ(drawn.size(), 2u);

    star->value = 550.0f;  // level 5: 30 m or more, none
    EXPECT_EQ(generator->GetFighterPos(), nullptr);
    HoldLevel(5, 2);
    EXPECT_EQ(SquadSize(), 0);
}

}  // namespace
}  // namespace wanted_test
