// The shipped mission data against the shipped city: every mission has its three records with
// three-language texts, its places and exact placements exist, its clear count equals its targets,
// rewards grow along the unlock order, and every mission start stands on the navigation mesh.
// Then every mission is staged in the real play scene and cleared by defeating its targets through
// the damage path.

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/platform/SaveStore.h"
#include "game/content/CityLayout.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ClearDirection.h"
#include "game/mission/MD_Act.h"
#include "game/mission/MD_Info.h"
#include "game/mission/MD_Requestor.h"
#include "tests/common/UiPress.h"
#include "tests/game/mission/MissionFixture.h"

namespace mission_test {

namespace {

using game::TransMethod;

/// Mission ids in the order the unlock rule opens them.
constexpr std::array<int, 15> kUnlockOrder = {0, 2, 1, 3, 4, 5, 6, 7, 13, 12, 8, 9, 10, 11, 14};
constexpr std::array<int, 3> kNonBattle = {0, 1, 9};

void ExpectTexts(const std::array<std::string, 3>& texts, const std::string& what) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_FALSE(texts[i].empty()) << what << " entry " << i;
    }
}

/// The mission points a mission may be staged at.
std::vector<int> PointsOf(const game::MD_Info& info, const game::CityLayout& city) {
    if (info.places.front() != -1) {
        return info.places;
    }
    std::vector<int> general;
    for (std::size_t i = 0; i < city.missionPoints.size(); ++i) {
        if (city.missionPoints[i].type == game::MP::Type::General) {
            general.push_back(static_cast<int>(i));
        }
    }
    return general;
}

template <class List>
void ExpectIndices(const List& list, const game::CityLayout::MissionPoint& point, const std::string& what) {
    for (const auto& mpp : list) {
        EXPECT_LT(static_cast<std::size_t>(mpp.posIndex), point.objPlaces.size())
            << what << " at " << point.name;
    }
}

}  // namespace

class MissionContentTest : public MissionFixture {};

TEST_F(MissionContentTest, EveryMissionHasValidRecordsForTheShippedCity) {
    auto city = engine::Resources::Load<game::CityLayout>("City/City");
    ASSERT_TRUE(city);
    const engine::NavMesh& mesh = runtime().Get<engine::NavigationWorld>().navMesh();
    ASSERT_FALSE(mesh.empty());
    int lastReward = -1;
    for (int id : kUnlockOrder) {
        SCOPED_TRACE("mission " + std::to_string(id));
        auto info = TransMethod::GetMDInfo(id);
        auto act = TransMethod::GetMDAct(id);
        auto requestor = TransMethod::GetMDRequestor(id);
        ASSERT_TRUE(info && act && requestor) << engine::Resources::LastError();
        ExpectTexts(info->title, "title");
        ExpectTexts(info->goal, "goal");
        ExpectTexts(requestor->word, "request");
        EXPECT_GT(info->reward, lastReward) << "rewards grow along the unlock order";
        lastReward = info->reward;
        EXPECT_EQ(act->clearFlagCount,
                  static_cast<int>(act->clear_Things.size() + act->clear_Fighters.size()));
        const bool battle = std::find(kNonBattle.begin(), kNonBattle.end(), id) == kNonBattle.end();
        EXPECT_EQ(!act->clear_Fighters.empty(), battle) << "fighters exactly in the battle missions";
        for (int p : PointsOf(*info, *city)) {
            ASSERT_GE(p, 0);
            ASSERT_LT(static_cast<std::size_t>(p), city->missionPoints.size());
            const auto& point = city->missionPoints[static_cast<std::size_t>(p)];
            engine::NavMeshHit hit;
            EXPECT_TRUE(mesh.SamplePosition(point.start.position, 0.5f, hit))
                << point.name << " start off the mesh";
            if (act->placeObjByTransform) {
                ExpectIndices(act->clear_Things, point, "clear thing");
                ExpectIndices(act->clear_Fighters, point, "clear fighter");
                ExpectIndices(act->noflag_Things, point, "scenery");
            }
        }
    }
}

TEST_F(MissionContentTest, EveryMissionClearsWhenItsTargetsAreDefeated) {
    for (int id : kUnlockOrder) {
        SCOPED_TRACE("mission " + std::to_string(id));
        auto info = TransMethod::GetMDInfo(id);
        const int point =
            info->places.front() == -1 ? generator().mpHolder->GetRandomFromGeneral() : info->places.front();
        Stage(id, point);
        const Vector3 from = generator().mpHolder->At(point).start->position();
        int defeated = 0;
        while (!generator().navTarget_Objs.empty() && defeated < 20) {
            game::ObjStatus* target = Targets().front();
            ASSERT_NE(target, nullptr);
            Defeat(*target, from);
            ++defeated;
        }
        EXPECT_EQ(defeated, game::TransMethod::GetMDAct(id)->clearFlagCount);
        EXPECT_EQ(engine::SaveStore::LoadInt(game::SaveKey::MissionKey(id, game::SaveKey::ClearCount)), 1);
        // The clear sequence's steps without their waits: the shot of the target, the front shot, the
        // dialog, closed again.
        game::ClearDirection& sequence = *manager().clearDirection;
        sequence.CancelInvoke();
        sequence.Finish_TargetCam();
        sequence.CancelInvoke();
        sequence.Finish_FontCam();
        EXPECT_EQ(game::ActManager::state, game::ActManager::State::None);
        testing_support::Press("ClearCloseBtn");
        runtime().Step();
    }
}

}  // namespace mission_test
