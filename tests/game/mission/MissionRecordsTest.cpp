// What a clear leaves in the store and what the screens show from it: the task and challenge rates
// of the shipped missions for stored marks, the best time and its new-record mark, and the
// long-range task measured from where the player fired.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/platform/SaveStore.h"
#include "game/foundation/SaveKey.h"
#include "game/mission/CalcRate_Challenge.h"
#include "game/mission/CalcRate_Task.h"
#include "tests/common/GameRuntime.h"
#include "tests/game/mission/MissionFixture.h"

namespace mission_test {

namespace {

using engine::SaveStore;
using game::SaveKey;

constexpr int kPark = 17;  // mission 0's place

void ClearMarks(int id) {
    SaveStore::Save(SaveKey::MissionKey(id, SaveKey::NoDamage), false);
    SaveStore::Save(SaveKey::MissionKey(id, SaveKey::Range_Long), false);
    for (std::string_view key : SaveKey::Only_ByChallengeType) {
        SaveStore::Save(SaveKey::MissionKey(id, key), false);
    }
}

void Mark(int id, const std::vector<std::string_view>& keys) {
    for (std::string_view key : keys) {
        SaveStore::Save(SaveKey::MissionKey(id, key), true);
    }
}

}  // namespace

TEST(MissionRatesTest, RatesOfTheShippedMissionsForTheStoredMarks) {
    testing_support::GameRuntime session{"brakvale-rates"};
    // Mission 3 offers both tasks; mission 0 only the no-damage task and the unarmed and pistol
    // challenges; mission 14 all eight challenges.
    struct Case {
        const char* what;
        int id;
        std::vector<std::string_view> marks;
        int taskRate;
        int challengeRate;
    };
    const Case cases[] = {
        {"two tasks, none done", 3, {}, 50, 0},
        {"two tasks, one done", 3, {SaveKey::Range_Long}, 75, 0},
        {"two tasks, both done", 3, {SaveKey::NoDamage, SaveKey::Range_Long}, 100, 0},
        {"one task, done", 0, {SaveKey::NoDamage}, 100, 0},
        {"a mark of a task not offered counts nothing", 0, {SaveKey::Range_Long}, 50, 0},
        {"a mark of a challenge not offered counts nothing", 0, {SaveKey::Only_Assault}, 50, 0},
        {"one of two challenges", 0, {SaveKey::Only_Pistol}, 50, 50},
        {"1 of 8 challenges", 14, {SaveKey::Only_C4}, 50, 12},
        {"3 of 8 challenges", 14, {SaveKey::Only_Unarmed, SaveKey::Only_Pistol, SaveKey::Only_SMG}, 50, 38},
        {"4 of 8 challenges",
         14,
         {SaveKey::Only_Unarmed, SaveKey::Only_Pistol, SaveKey::Only_SMG, SaveKey::Only_Sniper},
         50,
         50},
        {"5 of 8 challenges",
         14,
         {SaveKey::Only_Unarmed, SaveKey::Only_Pistol, SaveKey::Only_SMG, SaveKey::Only_Sniper,
          SaveKey::Only_Grenade},
         50,
         62},
        {"8 of 8 challenges",
         14,
         {SaveKey::Only_Unarmed, SaveKey::Only_Pistol, SaveKey::Only_Assault, SaveKey::Only_Shotgun,
          SaveKey::Only_Sniper, SaveKey::Only_SMG, SaveKey::Only_Grenade, SaveKey::Only_C4},
         50,
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMarks(c.id);
        Mark(c.id, c.marks);
        EXPECT_EQ(game::CalcRate_Task(c.id).GetDispRate(), c.taskRate);
        EXPECT_EQ(game::CalcRate_Challenge(c.id).GetDispRate(), c.challengeRate);
    }
}

class MissionRecordsTest : public MissionFixture {
  protected:
    /// Stages mission 0 on a freshly loaded scene and defeats its three barrels, each from its own
    /// attack position (none: a blow with no attack position); the run's clock reads `seconds` when
    /// the last one falls.
    void ClearMissionZero(float seconds, const std::vector<std::optional<Vector3>>& offsets) {
        ASSERT_TRUE(runtime().LoadNow("Play"));
        runtime().Step();
        Stage(0, kPark);
        const auto targets = Targets();
        ASSERT_EQ(targets.size(), offsets.size());
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (i + 1 == targets.size()) {
                result().actingTime = seconds;
            }
            game::ObjStatus& t = *targets[i];
            const std::optional<Vector3> from =
                offsets[i] ? std::optional<Vector3>(t.transform().position() + *offsets[i]) : std::nullopt;
            t.Attacked(game::AttackedData(game::Damager::Source::Player, t.life + 1.0f, std::nullopt, from));
        }
        ASSERT_EQ(SaveStore::LoadInt(SaveKey::MissionKey(0, SaveKey::ClearCount)) > 0, true);
    }
};

TEST_F(MissionRecordsTest, TheBestTimeIsKeptAndAnnouncedOnlyWhenAWholeSecondIsBeaten) {
    const Vector3 near(0.0f, 0.0f, -10.0f);
    struct Case {
        float record;  // 0: none yet
        float time;
        float stored;
        bool announced;
    };
    const Case cases[] = {
        {0.0f, 75.5f, 75.5f, true},    // the first clear is always a record
        {62.4f, 61.9f, 61.9f, false},  // faster, but within the same whole second
        {62.4f, 61.0f, 61.0f, true},
        {62.4f, 63.0f, 62.4f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " against " << c.record);
        SaveStore::Save(SaveKey::MissionKey(0, SaveKey::MinClearTime), c.record);
        ClearMissionZero(c.time, {near, near, near});
        EXPECT_FLOAT_EQ(SaveStore::LoadFloat(SaveKey::MissionKey(0, SaveKey::MinClearTime)), c.stored);
        EXPECT_EQ(result().recordUpdated, c.announced);
    }
}

TEST_F(MissionRecordsTest, TheLongRangeTaskNeedsEveryKillFromSeventyMetresAlongTheGround) {
    using Offsets = std::vector<std::optional<Vector3>>;
    const Vector3 far(0.0f, 0.0f, -70.3f);
    struct Case {
        const char* what;
        Offsets offsets;
        bool achieved;
    };
    const Case cases[] = {
        {"every kill from 70 m", {far, far, far}, true},
        {"one kill from 69.9 m", {far, Vector3(0.0f, 0.0f, -69.9f), far}, false},
        {"69.9 m along the ground, 20 m above", {far, far, Vector3(0.0f, 20.0f, -69.9f)}, false},
        {"no attack position at all", {std::nullopt, std::nullopt, std::nullopt}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveStore::Save(SaveKey::MissionKey(0, SaveKey::Range_Long), false);
        ClearMissionZero(30.0f, c.offsets);
        EXPECT_EQ(SaveStore::LoadBool(SaveKey::MissionKey(0, SaveKey::Range_Long)), c.achieved);
    }
}

}  // namespace mission_test
