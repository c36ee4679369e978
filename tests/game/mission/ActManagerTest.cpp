// The mission state through the real play scene: staging mission 0, clearing on the required
// report at the last target's place, the player's death failing the mission, retry and quit.

#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "game/foundation/SaveKey.h"
#include "game/player/PlayerStatus.h"
#include "tests/game/mission/MissionFixture.h"

namespace mission_test {

namespace {

// Stages missions in the loaded play scene, acts on them with damage or direct calls to the
// manager, and reads the outcome back from the manager's state, the save store, the preferences
// and the recorded analytics. Staging has to come before the target list is read, because it fills
// that list, and each defeat then takes its entry out. Retry and quit pass their choice on through
// static fields that outlive the scene, so those tests look at the fields before the frame that
// reloads and at the new scene after it.
constexpr int kPark = 17;  // mission 0's place
using engine::SaveStore;
using game::ActManager;
using game::SaveKey;

std::string Key(int id, std::string_view suffix) {
    return SaveKey::MissionKey(id, suffix);
}

// Counts by origin instead of reading the generator's target list, because a defeated target
// leaves that list while its remains still stand in the scene.
int MissionObjectsInScene() {
    int n = 0;
    for (game::ObjStatus* s : engine::FindObjectsOfType<game::ObjStatus>()) {
        n += s->origin == game::ObjStatus::Origin::Act ? 1 : 0;
    }
    return n;
}

}  // namespace

class ActManagerTest : public MissionFixture {};

TEST_F(ActManagerTest, StagingStartsTheRunPlacesTheTargetsAndCountsThePlay) {
    Stage(0, kPark);
    EXPECT_TRUE(ActManager::IsOnAct());
    EXPECT_EQ(manager().currentID, 0);
    EXPECT_EQ(manager().clearFlagCount_required, 3);
    EXPECT_EQ(SaveStore::LoadInt(Key(0, SaveKey::PlayCount)), 1);
    const auto targets = Targets();
    // Fatal on a mismatch, since the test indexes into the list further down.
    ASSERT_EQ(targets.size(), 3u);
    for (game::ObjStatus* t : targets) {
        EXPECT_EQ(t->origin, game::ObjStatus::Origin::Act);
        EXPECT_EQ(t->flag, game::ObjStatus::Flag::Clear);
    }
    const game::MP& park = generator().mpHolder->At(kPark);
    EXPECT_LT(Vector3::Distance(player().transform().position(), park.start->position()), 0.5f);

    // The provider is installed before the scene loads, so a count of exactly two also shows that
    // the bring-up recorded nothing.
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].name, "PlayMissionID");
    EXPECT_EQ(std::get<std::string>(analytics.events[0].params.at("ID")), "0");
    EXPECT_EQ(analytics.events[1].name, "MissionStep");
    EXPECT_EQ(std::get<std::string>(analytics.events[1].params.at("ID0")), "Start");

    Defeat(*targets[0], park.start->position());  // its remains stay until the next staging
    runtime().Step();
    Stage(0, kPark);
    EXPECT_EQ(SaveStore::LoadInt(Key(0, SaveKey::PlayCount)), 2);
    // Had the first staging's three objects survived, the count would be 6.
    EXPECT_EQ(MissionObjectsInScene(), 3) << "the first staging's objects are gone, remains included";
}

TEST_F(ActManagerTest, ClearsOnTheThirdReportAtTheThirdTargetAndStoresTheRun) {
    // Read before the run so that the reward is checked as a difference, whatever the starting
    // balance.
    const int money = engine::PlayerPrefs::GetInt(SaveKey::Money);
    Stage(0, kPark);
    // Gives the run a measurable length: the stored time must exceed 1.9 and the analytics event
    // must carry the whole number 2.
    runtime().Advance(2.0f);
    const auto targets = Targets();
    ASSERT_EQ(targets.size(), 3u);
    const Vector3 from = generator().mpHolder->At(kPark).start->position();
    Defeat(*targets[0], from);
    Defeat(*targets[1], from);
    EXPECT_EQ(manager().clearFlagCount_present, 2);
    EXPECT_EQ(SaveStore::LoadInt(Key(0, SaveKey::ClearCount)), 0);
    // Taken before the last shot, so the comparison with lastTargetPos does not depend on what the
    // defeat does to the target.
    const Vector3 third = targets[2]->transform().position();
    Defeat(*targets[2], from);

    EXPECT_EQ(SaveStore::LoadInt(Key(0, SaveKey::ClearCount)), 1);
    EXPECT_EQ(manager().lastTargetPos, third);
    EXPECT_GT(SaveStore::LoadFloat(Key(0, SaveKey::MinClearTime)), 1.9f);
    EXPECT_TRUE(result().recordUpdated) << "a first clear is always a record";
    EXPECT_TRUE(SaveStore::LoadBool(Key(0, SaveKey::NoDamage)));
    EXPECT_FALSE(SaveStore::LoadBool(Key(0, SaveKey::Range_Long))) << "kills from about 12 m";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKey::Money), money + 100);
    EXPECT_TRUE(generator().navTarget_Objs.empty());
    ASSERT_EQ(analytics.Named("ClearTime").size(), 1u);
    EXPECT_EQ(std::get<int>(analytics.Named("ClearTime")[0].params.at("ID0")), 2);
    EXPECT_EQ(std::get<std::string>(analytics.Named("MissionStep").back().params.at("ID0")), "Clear");
}

TEST_F(ActManagerTest, ReportsOutsideAMissionAndPastTheCountChangeNothing) {
    // With one report required, the single call below would be enough to clear if the manager did
    // not check that a mission is running.
    manager().clearFlagCount_required = 1;
    manager().ReceiveFlag(game::ObjStatus::Flag::Clear, Vector3::zero);
    EXPECT_EQ(manager().clearFlagCount_present, 0);
    EXPECT_EQ(ActManager::state, ActManager::State::None);

    Stage(0, kPark);
    // One more report can only move the count away from 3, so a manager that tested for "at least
    // 3" would clear here and fail the test.
    manager().clearFlagCount_present = 5;  // past the required 3: equality never comes
    manager().ReceiveFlag(game::ObjStatus::Flag::Clear, Vector3::zero);
    EXPECT_TRUE(ActManager::IsOnAct());
    EXPECT_EQ(SaveStore::LoadInt(Key(0, SaveKey::ClearCount)), 0);
}

TEST_F(ActManagerTest, ThePlayersDeathFailsTheMissionWithoutTheMedicalFee) {
    // A small known balance, so that any fee taken on death would show as a change from 50.
    engine::PlayerPrefs::SetInt(SaveKey::Money, 50);
    Stage(0, kPark);
    auto* status = player().GetComponent<game::PlayerStatus>();
    status->Attacked(game::AttackedData(game::Damager::Source::NPC, 500.0f));
    EXPECT_EQ(ActManager::state, ActManager::State::GameOver);
    EXPECT_FALSE(manager().actUIHolder && manager().actUIHolder->activeSelf());
    EXPECT_EQ(runtime().eventLog().Find("gameOver").back().fields["type"], 0);  // OnAct
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKey::Money), 50);
    EXPECT_FALSE(game::TransData::nonActGameOver);
}

TEST_F(ActManagerTest, RetryRestagesAfterAReloadInTheSameModeAndPoint) {
    // Challenge differs from the Normal that Stage uses by default, so the check after the reload
    // shows that the mode was carried over.
    Stage(0, kPark, ActManager::Mode::Challenge);
    manager().Retry();
    // Has to be read before the step: the reloaded scene uses the id up and puts it back to -1.
    EXPECT_EQ(game::TransData::retryID, 0);
    runtime().Step();  // the reload happens at the end of the frame
    EXPECT_EQ(ActManager::mode, ActManager::Mode::Challenge);
    EXPECT_EQ(game::TransData::missionPoint_current, kPark);
    // The play scene's bring-up stages the retried mission at once.
    EXPECT_EQ(ActManager::state, ActManager::State::Act);
    EXPECT_EQ(game::TransData::retryID, -1);
    EXPECT_EQ(analytics.Named("PlayMissionID").size(), 2u);
}

TEST_F(ActManagerTest, QuitKeepsTheStartPointForTheNextLoadAndStoresNothing) {
    Stage(0, kPark);
    // Quitting from a stopped clock must set time running again, and this is checked before the
    // reload could have any part in it.
    engine::Time::timeScale = 0.0f;
    manager().Quit();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(game::TransData::isFixedPlayerInitPos);
    EXPECT_EQ(game::TransData::fixedInitPos_Player, generator().mpHolder->At(kPark).start->position());
    // With no mission to retry, the reloaded scene stays in State::None, where a retry would have
    // staged again.
    EXPECT_EQ(game::TransData::retryID, -1);
    runtime().Step();
    EXPECT_EQ(ActManager::state, ActManager::State::None);
    EXPECT_EQ(SaveStore::LoadInt(Key(0, SaveKey::ClearCount)), 0);
}

}  // namespace mission_test
