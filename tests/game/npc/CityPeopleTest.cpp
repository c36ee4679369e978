// The city's character network as the play scene builds it.

#include <cmath>

#include "engine/core/Resources.h"
#include "game/content/CityLayout.h"
#include "game/content/CityPeople.h"
#include "game/foundation/TransData.h"
#include "game/npc/WP_Car.h"
#include "game/npc/WP_Chara.h"
#include "tests/game/npc/NpcCoreFixture.h"

namespace npc_core_test {

// Checks the character waypoints of the city resource, first as plain data and then as scene
// objects. Both tests read the same loaded layout, city_. The first looks at the links and at how
// densely the points cover the ground; the second builds the network into the container and
// compares each object with the entry of the same index.
class CityPeopleTest : public NpcCoreFixture {
  protected:
    std::shared_ptr<const game::CityLayout> city_ = engine::Resources::Load<game::CityLayout>("City/City");
};

TEST_F(CityPeopleTest, NetworkCoversTheCityWithDirectedLinks) {
    ASSERT_NE(city_, nullptr) << engine::Resources::LastError();
    const auto& wps = city_->charaWaypoints;
    ASSERT_GT(static_cast<int>(wps.size()), game::TransData::STAGE_NPC_COUNT);
    for (std::size_t i = 0; i < wps.size(); ++i) {
        ASSERT_FALSE(wps[i].next.empty()) << wps[i].name;
        // Links are indices into this same array, so each has to be in range before anything
        // follows it; a link back to its own point would lead nowhere.
        for (int n : wps[i].next) {
            ASSERT_GE(n, 0);
            ASSERT_LT(n, static_cast<int>(wps.size()));
            EXPECT_NE(static_cast<std::size_t>(n), i) << wps[i].name;
        }
    }
    // Wherever one stands in the city, several waypoints are within a short walk (spawn choices).
    constexpr float kReach = 60.0f;
    // Starts above any possible count, so the first grid point replaces it.
    int worst = 1 << 30;
    // Steps of 5 m from -195 to 195 give 79 positions on each axis, both ends included.
    for (float x = -195.0f; x <= 195.0f; x += 5.0f) {
        for (float z = -195.0f; z <= 195.0f; z += 5.0f) {
            int near = 0;
            for (const auto& wp : wps) {
                // Only x and z enter the distance, so a waypoint's height does not matter.
                near += std::hypot(wp.position.x - x, wp.position.z - z) <= kReach ? 1 : 0;
            }
            worst = std::min(worst, near);
        }
    }
    EXPECT_GE(worst, 6);
}

TEST_F(CityPeopleTest, BuildMakesEveryWaypointWithItsLinks) {
    ASSERT_NE(city_, nullptr);
    runtime_->BeginBuild();
    game::CityPeople::Build(*city_, *container_);
    runtime_->EndBuild();
    ASSERT_NE(container_->folder_stageNPC, nullptr);
    const std::vector<game::WP_Chara*> made = game::WP_Chara::All();
    ASSERT_EQ(made.size(), city_->charaWaypoints.size());
    EXPECT_EQ(engine::FindObjectsOfType<game::WP_Car>().size(), city_->carWaypoints.size());
    // Pairs are matched by index, so this also requires All() to list the waypoints in the order
    // of the layout.
    for (std::size_t i = 0; i < made.size(); ++i) {
        const auto& data = city_->charaWaypoints[i];
        ASSERT_EQ(made[i]->nextWPs.size(), data.next.size());
        EXPECT_TRUE(made[i]->CompareTag(game::WP::CHARA_TAG));
        // The constant choice is expected to be the first link, which keeps the check free of
        // random draws.
        EXPECT_EQ(made[i]->GetNextWP_Constant()->position(),
                  city_->charaWaypoints[static_cast<std::size_t>(data.next[0])].position);
    }
    // No templates on the container: nobody is made, but the first fourteen counted.
    EXPECT_TRUE(container_->folder_stageNPC->children().empty());
    EXPECT_EQ(game::WP_Chara::count_used_NPC_WPs, game::TransData::STAGE_NPC_COUNT);
}

}  // namespace npc_core_test
