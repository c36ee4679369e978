// Waypoint choice, redirection and the population of the character network.

#include <array>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/foundation/TransData.h"
#include "game/npc/WP_Chara.h"
#include "game/world/StageManager.h"
#include "tests/game/npc/NpcCoreFixture.h"

namespace npc_core_test {

using game::WP_Chara;
using State = game::NPCCtrl::State;

// Checks how waypoints choose a successor, how a network fills with people during its build, and
// how a waypoint's volume steers an NPC that enters it. Random draws are queued just ahead of the
// call that uses them, which ties a draw to its outcome. People appear under the container's stage
// folder, and a shared static counter limits how many waypoints may create them. That counter goes
// back to zero on the next step, so it has to be read straight after the build.
class Waypoints : public NpcCoreFixture {
  protected:
    /// A waypoint with `links` fresh link targets (no population: the cap is reached).
    game::WP& MakeLinkedWP(int links, std::vector<engine::Transform*>& targets) {
        GameObject& go = GameObject::Create("WP");
        auto& wp = go.AddComponent<game::WP>();
        for (int i = 0; i < links; ++i) {
            // Targets are appended and the vector is never cleared, so a caller that passes the
            // same one twice keeps its earlier entries in front.
            targets.push_back(&GameObject::Create("Next").transform());
            wp.nextWPs.emplace_back(targets.back());
        }
        return wp;
    }

    /// Registers civilian and fighter templates (a bare NPC root each) on the container.
    void RegisterNpcTemplates() {
        engine::Template::Register("Test/Civil", []() -> GameObject& {
            GameObject& go = GameObject::Create("Civil");
            AddNpcParts(go);
            return go;
        });
        // Both templates build the same parts. The object's name is what lets a test tell a
        // fighter from a civilian.
        engine::Template::Register("Test/Fighter", []() -> GameObject& {
            GameObject& go = GameObject::Create("Fighter");
            AddNpcParts(go);
            return go;
        });
        container_->civilTemplate = engine::Resources::Load<engine::Template>("Test/Civil");
        container_->fighterTemplate = engine::Resources::Load<engine::Template>("Test/Fighter");
        container_->folder_stageNPC = &GameObject::Create("StageNPC").transform();
    }

    /// Builds `count` character waypoints 50 m apart in one scene build.
    std::vector<WP_Chara*> BuildNetwork(int count) {
        std::vector<WP_Chara*> wps;
        runtime_->BeginBuild();
        for (int i = 0; i < count; ++i) {
            GameObject& go = GameObject::Create("WPC");
            go.transform().SetPosition(Vector3(50.0f * static_cast<float>(i), 0, 0));
            wps.push_back(&go.AddComponent<WP_Chara>());
        }
        // The waypoints create their people as the build ends, so templates and queued draws must
        // be ready before BuildNetwork is called.
        runtime_->EndBuild();
        return wps;
    }
};

TEST_F(Waypoints, RandomSuccessorFavoursTheFirstLink) {
    std::vector<engine::Transform*> targets;
    game::WP& wp = MakeLinkedWP(3, targets);
    // r from 0 to n inclusive: both ends mean link 0.
    const std::array<std::pair<int, int>, 4> draws{{{0, 0}, {1, 1}, {2, 2}, {3, 0}}};
    for (const auto& [r, link] : draws) {
        engine::Random::QueueInt(r);
        EXPECT_EQ(wp.GetNextWP_Random(), targets[static_cast<std::size_t>(link)]) << r;
    }
    std::array<int, 3> hits{};
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) {
        engine::Transform* t = wp.GetNextWP_Random();
        for (std::size_t k = 0; k < 3; ++k) {
            hits[k] += t == targets[k] ? 1 : 0;
        }
    }
    // With three links r has four equally likely values, 0 to 3, and two of them mean link 0. That
    // gives it 2/4 of the draws and the other links 1/4 each. Over 8000 draws the tolerance of
    // 0.03 is more than five standard deviations.
    EXPECT_NEAR(hits[0] / static_cast<float>(kDraws), 0.5f, 0.03f);
    EXPECT_NEAR(hits[1] / static_cast<float>(kDraws), 0.25f, 0.03f);
    EXPECT_NEAR(hits[2] / static_cast<float>(kDraws), 0.25f, 0.03f);
    EXPECT_EQ(wp.GetNextWP_Constant(), targets[0]);
}

TEST_F(Waypoints, SingleLinkAndNoLink) {
    std::vector<engine::Transform*> targets;
    game::WP& one = MakeLinkedWP(1, targets);
    // With one link r can be 0 or 1, and both ends mean link 0, so the draws are left free.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(one.GetNextWP_Random(), targets[0]);
    }
    game::WP& none = MakeLinkedWP(0, targets);
    EXPECT_EQ(none.GetNextWP_Random(), nullptr);
    EXPECT_EQ(none.GetNextWP_Constant(), nullptr);
}

TEST_F(Waypoints, ExactlyFourteenOfThirtyPopulate) {
    RegisterNpcTemplates();
    std::vector<WP_Chara*> wps = BuildNetwork(30);
    EXPECT_EQ(WP_Chara::count_used_NPC_WPs, game::TransData::STAGE_NPC_COUNT);
    // Group the people by the waypoint they stand by (waypoints are 50 m apart).
    std::map<int, std::map<std::string, int>> byWP;
    for (engine::Transform* child : container_->folder_stageNPC->children()) {
        // People stand at most about a metre from their waypoint, so rounding recovers its index:
        // x 50.7 gives 1.014 and x 49 gives 0.98, both waypoint 1.
        const int index = static_cast<int>(std::lround(child->position().x / 50.0f));
        ++byWP[index][child->gameObject().name];
    }
    EXPECT_EQ(static_cast<int>(byWP.size()), 14);
    for (const auto& [index, kinds] : byWP) {
        // Fourteen different indices, all below 14, can only be the first fourteen waypoints.
        EXPECT_LT(index, 14) << "populating follows creation order";
        EXPECT_EQ(kinds.size(), 1u) << "civilians or fighters, never both";
        const int n = kinds.begin()->second;
        EXPECT_TRUE(n == 1 || n == 2) << index;
    }
    // Every waypoint's set-up puts the counter back for the next load.
    runtime_->Step(1);
    EXPECT_EQ(WP_Chara::count_used_NPC_WPs, 0);
}

TEST_F(Waypoints, DrawsChooseCiviliansOrFightersAndTheirPlaces) {
    RegisterNpcTemplates();
    struct Case {
        std::vector<int> ints;  // kind draw, then count draw
        const char* name;
        std::vector<float> xs;  // offsets along the waypoint's right axis
    };
    // A kind draw of 0 gives fighters, while 1 and 3 give civilians. A count draw of 0 gives a
    // pair, one to each side; 1 and 2 here give a single person. A single civilian stands 0.7 to
    // the right, a single fighter on the waypoint itself.
    const std::array<Case, 4> cases{{
        {{3, 1}, "Civil", {0.7f}},
        {{1, 0}, "Civil", {0.7f, -0.7f}},
        {{0, 2}, "Fighter", {0.0f}},
        {{0, 0}, "Fighter", {1.0f, -1.0f}},
    }};
    for (const Case& c : cases) {
        for (engine::Transform* child : container_->folder_stageNPC->children()) {
            engine::Destroy(child->gameObject());
        }
        // Destroy only queues the objects, so the loop above can walk the children safely. This
        // step removes them, leaving the folder empty for the next case.
        runtime_->Step(1);  // also resets the population counter
        for (int v : c.ints) {
            engine::Random::QueueInt(v);
        }
        engine::Random::QueueFloat(0.6f);  // the waypoint's patrol speed
        BuildNetwork(1);
        std::vector<float> xs;
        for (engine::Transform* child : container_->folder_stageNPC->children()) {
            if (child->gameObject().destroyQueued()) {
                continue;
            }
            EXPECT_EQ(child->gameObject().name, c.name);
            EXPECT_FLOAT_EQ(child->GetComponent<game::NPCCtrl>()->patrolSpeed, 0.6f);
            // The one waypoint stands at x 0 without rotation, so a person's x is directly its
            // offset along the right axis.
            xs.push_back(child->position().x);
        }
        ASSERT_EQ(xs.size(), c.xs.size()) << c.name;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_NEAR(xs[i], c.xs[i], 1e-4f) << c.name << i;
        }
    }
}

TEST_F(Waypoints, WaypointTriggerRedirectsOnlyWhenAllowed) {
    // A waypoint volume the NPC stands in; the NPC's Idle chance is forced by queued draws.
    struct Case {
        bool allowed;
        bool mission;
        int idleDraw;
        State expected;
    };
    // The first and last cases also queue the Idle draw of 0 that sends the second to Idle.
    // Staying in PatrolWP therefore shows that the draw had no effect on a person who is not
    // allowed or belongs to a mission.
    const std::array<Case, 4> cases{{
        {false, false, 0, State::PatrolWP},
        {true, false, 0, State::Idle},
        {true, false, 2, State::PatrolWP},
        {true, true, 0, State::PatrolWP},
    }};
    float x = 0.0f;
    for (const Case& c : cases) {
        // Starts 5 m away, outside the 2 m box, so that the later move to x is a real entry made
        // after the draws are queued.
        NpcParts npc = MakeNpc(Vector3(x + 5.0f, 0, 0));
        npc.ctrl->wpAllowed = c.allowed;
        if (c.mission) {
            npc.status->origin = game::ObjStatus::Origin::Act;
        }
        runtime_->Step(1);
        npc.ctrl->ChangeState(State::PatrolWP);
        std::vector<engine::Transform*> targets;
        game::WP& wp = MakeLinkedWP(2, targets);
        wp.gameObject().SetTag(game::WP::CHARA_TAG);
        wp.transform().SetPosition(Vector3(x, 0, 0));
        wp.gameObject()
            .AddComponent<engine::BoxCollider>(Vector3(0, 1, 0), Vector3(2, 2, 2))
            .SetIsTrigger(true);
        engine::Random::QueueInt(1);  // the successor draw (free walkers)
        engine::Random::QueueInt(c.idleDraw);
        npc.ctrl->transform().SetPosition(Vector3(x, 0, 0));
        runtime_->Step(3);
        EXPECT_EQ(npc.ctrl->state, c.expected) << c.allowed << c.mission << c.idleDraw;
        // A case that ignores the trigger leaves its draws unused, and they would otherwise be
        // taken by the next one.
        runtime_->random().ClearQueues();
        x += 50.0f;
    }
}

TEST_F(Waypoints, ClosestWaypointFirstOfEqualWins) {
    std::vector<WP_Chara*> wps = BuildNetwork(3);  // no templates: nobody is made
    for (WP_Chara* wp : wps) {
        wp->gameObject().SetTag(game::WP::CHARA_TAG);  // as the city builder tags them
    }
    auto& stage = engine::GameObject::Create("Stage").AddComponent<game::StageManager>();
    // Waypoints stand at x 0, 50 and 100. From (60, 3) the middle one is about 10.4 m away and the
    // others 40 m or more.
    EXPECT_EQ(stage.GetClosestWPpos(Vector3(60.0f, 0, 3.0f)), Vector3(50.0f, 0, 0));
    // Exactly 25 m from both the first and the second waypoint, so the one created first is
    // returned.
    EXPECT_EQ(stage.GetClosestWPpos(Vector3(25.0f, 0, 0)), Vector3(0, 0, 0));
}

}  // namespace npc_core_test
