#pragma once
// The real play scene on a fresh store, with a scripted analytics provider, and helpers to stage a
// mission and defeat its targets the way shots do (through the damage path).

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/AttackedData.h"
#include "game/combat/ObjStatus.h"
#include "game/foundation/TransData.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/mission/ActResult.h"
#include "game/mission/MissionPointHolder.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/ScriptedAnalytics.h"

namespace mission_test {

using engine::GameObject;
using engine::Vector3;

class MissionFixture : public ::testing::Test {
  protected:
    MissionFixture() : analytics(testing_support::ScriptedAnalytics::Install(session_.runtime())) {
        EXPECT_TRUE(runtime().LoadNow("Play"));
        runtime().Step();
    }

    engine::Runtime& runtime() { return session_.runtime(); }
    static game::ActManager& manager() { return *engine::FindObjectOfType<game::ActManager>(); }
    static game::ActGenerator& generator() { return *engine::FindObjectOfType<game::ActGenerator>(); }
    static game::ActResult& result() { return *engine::FindObjectOfType<game::ActResult>(); }
    static GameObject& player() { return *GameObject::Find("Player"); }

    /// Stages mission `id` at mission point `point`, in normal mode, and lets its objects start.
    void Stage(int id, int point, game::ActManager::Mode mode = game::ActManager::Mode::Normal) {
        game::TransData::missionPoint_current = point;
        game::ActManager::mode = mode;
        generator().GenerateAct(id);
        runtime().Step();
    }

    /// The damage status of each live target, in staging order.
    static std::vector<game::ObjStatus*> Targets() {
        std::vector<game::ObjStatus*> out;
        for (const auto& obj : generator().navTarget_Objs) {
            out.push_back(obj->GetComponentInChildren<game::ObjStatus>(true));
        }
        return out;
    }

    /// A player's shot that takes all of `target`'s life, fired from `from`.
    static void Defeat(game::ObjStatus& target, const Vector3& from) {
        target.Attacked(
            game::AttackedData(game::Damager::Source::Player, target.life + 1.0f, std::nullopt, from));
    }

    testing_support::GameRuntime session_{"brakvale-mission"};
    testing_support::ScriptedAnalytics& analytics;
};

}  // namespace mission_test
