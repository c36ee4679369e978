// The full city's traffic for ten minutes of game time: cars appear on the car waypoint network,
// drive its loops, and every one stays on the roads (within 4 m of a link between two car
// waypoints) and inside the city, with no error logged.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/npc/WP_Car.h"
#include "game/vehicle/NPCarController.h"
#include "tests/common/GameRuntime.h"

namespace {

using engine::Vector3;

constexpr float kCityHalf = 200.0f;
constexpr float kMaxOffRoad = 4.0f;
constexpr float kMinutes = 10.0f;

using Segment = std::pair<Vector3, Vector3>;

// Each entry of nextWPs gives one directed segment, so two waypoints that name each other yield
// the same stretch twice, which leaves the minimum taken in Count unchanged. The segments hold
// copies of the positions, so the list describes the network as it stood at the call.
std::vector<Segment> CarLinks() {
    std::vector<Segment> links;
    for (const game::WP_Car* wp : engine::FindObjectsOfType<game::WP_Car>()) {
        for (const auto& next : wp->nextWPs) {
            links.emplace_back(wp->transform().position(), next->position());
        }
    }
    return links;
}

/// Ground-plane distance from `p` to the segment.
float DistanceTo(const Segment& s, const Vector3& p) {
    const float vx = s.second.x - s.first.x, vz = s.second.z - s.first.z;
    const float length2 = vx * vx + vz * vz;
    // A link whose ends coincide on the ground plane has no direction; t = 0 then measures to its
    // first end and avoids dividing by zero.
    float t = length2 > 0.0f ? ((p.x - s.first.x) * vx + (p.z - s.first.z) * vz) / length2 : 0.0f;
    // The clamp keeps the nearest point on the link itself. For a link from (0, 0) to (10, 0) and
    // a car at (13, 4), t drops from 1.3 to 1 and the distance is 5 m; the unclamped line would
    // give 4 m and pass the limit.
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(p.x - s.first.x - t * vx, p.z - s.first.z - t * vz);
}

struct Census {
    int cars = 0;
    int moving = 0;
    int offRoad = 0;
    int outside = 0;
    float worst = 0.0f;
    std::string firstProblem;
};

Census Count(const std::vector<Segment>& links) {
    Census c;
    for (const game::NPCarController* car : engine::FindObjectsOfType<game::NPCarController>()) {
        ++c.cars;
        const Vector3 p = car->transform().position();
        // Starts at 800 m, twice the city's width, so with no links a car counts as off the road.
        float nearest = kCityHalf * 4.0f;
        for (const Segment& s : links) {
            nearest = std::min(nearest, DistanceTo(s, p));
        }
        c.worst = std::max(c.worst, nearest);
        // DistanceTo ignores height, so this band is what catches a car that sank or was thrown
        // upwards.
        const bool inside =
            std::abs(p.x) <= kCityHalf && std::abs(p.z) <= kCityHalf && p.y > -1.0f && p.y < 10.0f;
        c.moving += car->currentSpeed > 0.0f ? 1 : 0;
        c.offRoad += nearest > kMaxOffRoad ? 1 : 0;
        c.outside += inside ? 0 : 1;
        if ((nearest > kMaxOffRoad || !inside) && c.firstProblem.empty()) {
            c.firstProblem =
                car->gameObject().name + " at " + std::to_string(p.x) + ", " + std::to_string(p.z);
        }
    }
    return c;
}

TEST(CityTrafficScenario, TenMinutesKeepEveryTrafficCarOnTheRoadsInsideTheCityWithoutErrors) {
    testing_support::GameRuntime session{"brakvale-traffic"};
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(1.0f);
    // Only errors logged after the load and the first second count towards the check at the end.
    engine::Log::ResetCounts();
    const std::vector<Segment> links = CarLinks();
    ASSERT_GE(links.size(), 200u);

    const Census start = Count(links);
    EXPECT_GE(start.cars, 15) << "about one car waypoint in twelve makes a car";
    EXPECT_GE(start.moving, start.cars / 2);
    float worst = start.worst;
    int fewest = start.cars;
    // 10 * 6 gives 60 checks of 10 s each, 600 s in all.
    const int checks = static_cast<int>(kMinutes * 6.0f);  // every 10 s
    for (int i = 0; i < checks; ++i) {
        runtime.Advance(10.0f);
        const Census c = Count(links);
        worst = std::max(worst, c.worst);
        fewest = std::min(fewest, c.cars);
        // ASSERT ends the run at the first bad census, while firstProblem still names the car.
        ASSERT_EQ(c.offRoad, 0) << "at " << (i + 1) * 10 << " s: " << c.firstProblem;
        ASSERT_EQ(c.outside, 0) << "at " << (i + 1) * 10 << " s: " << c.firstProblem;
    }
    const Census end = Count(links);
    EXPECT_EQ(end.cars, start.cars) << "nothing removes traffic while nobody fights";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    for (const engine::LoggedEvent& e : runtime.eventLog().events()) {
        // Leaving out the first letter matches both "Error" and "error".
        EXPECT_EQ(e.name.find("rror"), std::string::npos) << e.name << " " << e.fields.dump();
    }
    std::printf("traffic: %d cars, %d moving at start, %d moving at the end, at most %.2f m from a link\n",
                start.cars, start.moving, end.moving, static_cast<double>(worst));
}

}  // namespace
