// The flying burger from its real template: it rests, drifts to a new point within its area and, on
// coming to rest, throws a ring of six ketchup blobs, a metre out and sixty degrees apart, outward and
// upward; shot dead it stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/AttackedData.h"
#include "game/combat/Bullet_Ketchup.h"
#include "game/combat/ObjStatus.h"
#include "game/content/MissionTemplates.h"
#include "game/mission/BurgerCtrl.h"
#include "tests/common/GameRuntime.h"

namespace mission_test {

namespace {

using engine::GameObject;
using engine::Vector3;
using game::BurgerCtrl;

std::vector<game::Bullet_Ketchup*> Blobs() {
    return engine::FindObjectsOfType<game::Bullet_Ketchup>();
}

class BurgerCtrlTest : public ::testing::Test {
  protected:
    BurgerCtrlTest() {
        GameObject& burger =
            engine::Instantiate(*engine::Resources::Load<engine::Template>(game::BURGER_TEMPLATE),
                                Vector3(0.0f, 6.0f, 0.0f), engine::Quaternion::identity);
        ctrl_ = burger.GetComponent<BurgerCtrl>();
        runtime().Step();
    }

    engine::Runtime& runtime() { return session_.runtime(); }
    BurgerCtrl& burger() { return *ctrl_; }

    /// Steps until the burger's state is `s` (at most `seconds`).
    bool StepUntil(BurgerCtrl::State s, float seconds) {
        for (float t = 0.0f; t < seconds; t += engine::Runtime::kFixedRealStep) {
            if (burger().state == s) {
                return true;
            }
            runtime().Step();
        }
        return burger().state == s;
    }

    testing_support::GameRuntime session_{"brakvale-burger"};
    BurgerCtrl* ctrl_ = nullptr;
};

}  // namespace

TEST_F(BurgerCtrlTest, ComingToRestAfterADriftThrowsOneRingOfSixBlobsOutwardAndUpward) {
    ASSERT_EQ(burger().state, BurgerCtrl::State::Still);
    ASSERT_TRUE(StepUntil(BurgerCtrl::State::Move, burger().stillDuration + 1.0f));
    EXPECT_TRUE(Blobs().empty()) << "no ring before the first drift ends";
    const Vector3 target = burger().moveTarget;
    const Vector3 home = burger().initPos;
    EXPECT_LE(Vector3::Distance(Vector3(target.x, 0.0f, target.z), Vector3(home.x, 0.0f, home.z)),
              burger().range_h + 1e-3f);
    EXPECT_LE(std::fabs(target.y - home.y), burger().range_v + 1e-3f);

    ASSERT_TRUE(StepUntil(BurgerCtrl::State::Still, 20.0f));
    const Vector3 centre = burger().transform().position();
    EXPECT_LT(Vector3::Distance(centre, target), BurgerCtrl::ARRIVE_DISTANCE);
    runtime().Step();  // the ring is thrown by the routine started on arrival
    const auto blobs = Blobs();
    ASSERT_EQ(blobs.size(), static_cast<std::size_t>(BurgerCtrl::RING_COUNT));

    std::vector<float> bearings;
    for (game::Bullet_Ketchup* blob : blobs) {
        const Vector3 out = blob->transform().position() - centre;
        const Vector3 flat(out.x, 0.0f, out.z);
        // Thrown a frame ago: still about a metre out, and flying away from the burger and upward.
        EXPECT_NEAR(flat.magnitude(), BurgerCtrl::RING_RADIUS, 0.25f);
        const Vector3 v = blob->GetComponent<engine::Rigidbody>()->velocity();
        const float horizontal = Vector3(v.x, 0.0f, v.z).magnitude();
        EXPECT_GT(Vector3::Dot(Vector3(v.x, 0.0f, v.z), flat), 0.0f) << "outward";
        EXPECT_NEAR(std::atan2(v.y, horizontal) * engine::Mathf::Rad2Deg, 45.0f, 5.0f)
            << "upward at 45 degrees";
        bearings.push_back(std::atan2(flat.x, flat.z) * engine::Mathf::Rad2Deg);
    }
    std::sort(bearings.begin(), bearings.end());
    for (std::size_t i = 1; i < bearings.size(); ++i) {
        EXPECT_NEAR(bearings[i] - bearings[i - 1], 60.0f, 2.0f);
    }
}

TEST_F(BurgerCtrlTest, ADeadBurgerNoLongerTurnsDriftsOrThrows) {
    auto& status = *burger().GetComponent<game::ObjStatus>();
    status.Attacked(game::AttackedData(game::Damager::Source::Player, status.life + 1.0f));
    ASSERT_TRUE(status.dead);
    const engine::Quaternion facing = burger().transform().rotation();
    runtime().Advance(burger().stillDuration + 8.0f);
    EXPECT_EQ(burger().state, BurgerCtrl::State::Still);
    EXPECT_TRUE(Blobs().empty());
    EXPECT_LT(engine::Quaternion::Angle(facing, burger().transform().rotation()), 0.01f);
}

}  // namespace mission_test
