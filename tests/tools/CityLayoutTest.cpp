// The city layout: the committed asset is exactly what the generator makes, and every reference in it
// is sound (places exist, spots stand in the open, roofs are reachable both ways).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/citygen/CityGenerator.h"

using nlohmann::json;

namespace {

json LoadCommitted() {
    std::ifstream in(std::string(BRAKVALE_SOURCE_DIR) + "/assets/City/City.json");
    return json::parse(in);
}

struct Box3 {
    float min[3], max[3];
    bool Contains(float x, float y, float z, float margin) const {
        const float p[3] = {x, y, z};
        for (int k = 0; k < 3; ++k) {
            if (p[k] <= min[k] + margin || p[k] >= max[k] - margin) {
                return false;
            }
        }
        return true;
    }
};

Box3 BoxOf(const json& b) {
    Box3 out{};
    for (int k = 0; k < 3; ++k) {
        const float c = b["center"][k].get<float>(), half = 0.5f * b["size"][k].get<float>();
        out.min[k] = c - half;
        out.max[k] = c + half;
    }
    return out;
}

}  // namespace

TEST(CityLayout, CommittedAssetIsTheGeneratorsOutput) {
    std::ostringstream made;
    made << citygen::GenerateCity({}).dump(1) << "\n";
    std::ifstream in(std::string(BRAKVALE_SOURCE_DIR) + "/assets/City/City.json");
    std::ostringstream committed;
    committed << in.rdbuf();
    EXPECT_TRUE(made.str() == committed.str())
        << "assets/City/City.json is stale: run build/release/tools/citygen";
}

TEST(CityLayout, NamesAreUniqueAndEverythingIsInsideTheCity) {
    const json city = LoadCommitted();
    const float half = city["halfSize"].get<float>();
    std::set<std::string> names;
    for (const json& b : city["boxes"]) {
        EXPECT_TRUE(names.insert(b["name"].get<std::string>()).second) << b["name"];
        for (int k = 0; k < 3; k += 2) {
            EXPECT_LE(std::abs(b["center"][k].get<float>()) - 0.5f * b["size"][k].get<float>(), half + 0.01f)
                << b["name"];
        }
    }
    for (const json& s : city["spots"]) {
        EXPECT_TRUE(names.insert(s["name"].get<std::string>()).second) << s["name"];
        EXPECT_LT(std::abs(s["position"][0].get<float>()), half);
        EXPECT_LT(std::abs(s["position"][2].get<float>()), half);
    }
}

TEST(CityLayout, RequiredPlacesExistOnceAndSpotsStandInTheOpen) {
    const json city = LoadCommitted();
    std::map<std::string, int> kinds;
    for (const json& s : city["spots"]) {
        ++kinds[s["kind"].get<std::string>()];
    }
    for (const char* kind : {"PlayerStart", "Hospital", "Bed", "Wardrobe", "GunShop", "CharaShop"}) {
        EXPECT_EQ(kinds[kind], 1) << kind;
    }
    EXPECT_EQ(kinds["ClerkPlace"], 2);
    EXPECT_GE(kinds["Up"], 10);
    EXPECT_EQ(kinds["Up"], kinds["Down"]);

    std::vector<Box3> solids;
    for (const json& b : city["boxes"]) {
        const std::string kind = b["kind"];
        if (kind == "building" || kind == "counter" || kind == "wall") {
            solids.push_back(BoxOf(b));
        }
    }
    for (const json& s : city["spots"]) {
        // A spot on a roof stands on the top face, so it is only checked against its own height band.
        const float x = s["position"][0], y = s["position"][1].get<float>() + 0.5f, z = s["position"][2];
        for (const Box3& solid : solids) {
            EXPECT_FALSE(solid.Contains(x, y, z, 0.05f)) << s["name"] << " stands inside a solid";
        }
    }
}

TEST(CityLayout, EveryReachableRoofHasAnUpAndADownThatLeadToEachOther) {
    const json city = LoadCommitted();
    std::map<std::string, const json*> byName;
    for (const json& s : city["spots"]) {
        byName[s["name"]] = &s;
    }
    int reachable = 0;
    for (const json& b : city["buildings"]) {
        if (!b["roofReachable"].get<bool>()) {
            continue;
        }
        ++reachable;
        const std::string name = b["name"];
        ASSERT_TRUE(byName.count(name + "_Up")) << name;
        ASSERT_TRUE(byName.count(name + "_Down")) << name;
        const json& up = *byName[name + "_Up"];
        const json& down = *byName[name + "_Down"];
        EXPECT_EQ(up["to"], down["position"]) << name;
        EXPECT_EQ(down["to"], up["position"]) << name;
        const float roof = b["center"][1].get<float>() + 0.5f * b["size"][1].get<float>();
        EXPECT_FLOAT_EQ(up["to"][1].get<float>(), roof) << name;
        EXPECT_FLOAT_EQ(up["position"][1].get<float>(), 0.0f) << name;
    }
    EXPECT_GE(reachable, 10);
}

// --- People, cars and missions ---

namespace {

struct XZ {
    float x, z;
};

XZ At(const json& position) {
    return {position[0].get<float>(), position[2].get<float>()};
}

float Distance(XZ a, XZ b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

float SegmentDistance(XZ p, XZ a, XZ b) {
    const float dx = b.x - a.x, dz = b.z - a.z, len2 = dx * dx + dz * dz;
    const float t = len2 > 0.0f ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0f, 1.0f) : 0.0f;
    return Distance(p, {a.x + t * dx, a.z + t * dz});
}

/// What people cannot walk through: buildings, counters, walls and props (benches).
std::vector<Box3> Solids(const json& city) {
    std::vector<Box3> out;
    for (const json& b : city["boxes"]) {
        const std::string kind = b["kind"];
        if (kind == "building" || kind == "counter" || kind == "wall") {
            out.push_back(BoxOf(b));
        }
    }
    for (const json& b : city["props"]) {
        out.push_back(BoxOf(b));
    }
    return out;
}

/// Whether a body of `radius` standing at `position` (its feet) overlaps a solid.
bool Blocked(const std::vector<Box3>& solids, const json& position, float radius) {
    const float x = position[0], y = position[1].get<float>() + 0.5f, z = position[2];
    for (const Box3& s : solids) {
        if (s.Contains(x, y, z, -radius)) {
            return true;
        }
    }
    return false;
}

struct Network {
    std::vector<XZ> points;
    std::vector<std::vector<int>> next;
};

/// Resolves the links by name; a missing name fails the test and is left out.
Network Resolve(const json& list) {
    Network net;
    std::map<std::string, int> index;
    for (const json& wp : list) {
        EXPECT_TRUE(index.emplace(wp["name"].get<std::string>(), static_cast<int>(index.size())).second)
            << wp["name"];
        net.points.push_back(At(wp["position"]));
    }
    for (const json& wp : list) {
        net.next.emplace_back();
        for (const json& link : wp["links"]) {
            auto it = index.find(link.get<std::string>());
            EXPECT_TRUE(it != index.end()) << wp["name"] << " links to the missing " << link;
            if (it != index.end()) {
                net.next.back().push_back(it->second);
            }
        }
    }
    return net;
}

/// How many waypoints one search from waypoint 0 reaches, along the links or against them.
int Reached(const Network& net, bool forward) {
    std::vector<std::vector<int>> edges(net.points.size());
    for (size_t i = 0; i < net.next.size(); ++i) {
        for (int j : net.next[i]) {
            if (forward) {
                edges[i].push_back(j);
            } else {
                edges[static_cast<size_t>(j)].push_back(static_cast<int>(i));
            }
        }
    }
    std::vector<bool> seen(net.points.size(), false);
    std::vector<int> open{0};
    seen[0] = true;
    int count = 1;
    while (!open.empty()) {
        const int i = open.back();
        open.pop_back();
        for (int j : edges[static_cast<size_t>(i)]) {
            if (!seen[static_cast<size_t>(j)]) {
                seen[static_cast<size_t>(j)] = true;
                ++count;
                open.push_back(j);
            }
        }
    }
    return count;
}

/// A car waypoint between two junctions (not in a junction's crossing, nor in the turn-around by
/// the wall), where traffic runs straight along its lane.
bool OnAStretch(const json& city, const json& wp) {
    const XZ p = At(wp["position"]);
    if (std::max(std::abs(p.x), std::abs(p.z)) > city["halfSize"].get<float>() - 20.0f) {
        return false;
    }
    bool nearX = false, nearZ = false;
    for (const json& c : city["streetCentres"]) {
        nearX = nearX || std::abs(p.x - c.get<float>()) < 2.0f;
        nearZ = nearZ || std::abs(p.z - c.get<float>()) < 2.0f;
    }
    return !(nearX && nearZ);
}

XZ PlayerStart(const json& city) {
    for (const json& s : city["spots"]) {
        if (s["kind"] == "PlayerStart") {
            return At(s["position"]);
        }
    }
    ADD_FAILURE() << "no player start";
    return {};
}

bool OnARoad(const json& city, XZ p, float margin) {
    const float half = 0.5f * city["roadWidth"].get<float>() - margin;
    for (const json& c : city["streetCentres"]) {
        if (std::abs(p.z - c.get<float>()) <= half || std::abs(p.x - c.get<float>()) <= half) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(CityLayout, BothWaypointNetworksAreClosedAndStronglyConnected) {
    const json city = LoadCommitted();
    struct Case {
        const char* list;
        size_t atLeast;
    };
    for (const Case& c : {Case{"charaWaypoints", 200}, Case{"carWaypoints", 200}}) {
        SCOPED_TRACE(c.list);
        const json& list = city[c.list];
        ASSERT_GE(list.size(), c.atLeast);
        const Network net = Resolve(list);
        for (size_t i = 0; i < net.next.size(); ++i) {
            EXPECT_FALSE(net.next[i].empty()) << list[i]["name"] << " has no way on";
            const std::set<int> distinct(net.next[i].begin(), net.next[i].end());
            EXPECT_EQ(distinct.size(), net.next[i].size()) << list[i]["name"] << " lists a link twice";
            EXPECT_EQ(distinct.count(static_cast<int>(i)), 0u) << list[i]["name"] << " links to itself";
        }
        // Strongly connected: everything is reachable from one waypoint, and it from everything.
        EXPECT_EQ(Reached(net, true), static_cast<int>(net.points.size()));
        EXPECT_EQ(Reached(net, false), static_cast<int>(net.points.size()));
    }
}

TEST(CityLayout, WalkersNeverCrossASolidAndTheFirstPopulatorsAreSpreadOut) {
    const json city = LoadCommitted();
    const std::vector<Box3> solids = Solids(city);
    const json& list = city["charaWaypoints"];
    const Network net = Resolve(list);
    for (size_t i = 0; i < net.points.size(); ++i) {
        EXPECT_FALSE(Blocked(solids, list[i]["position"], 0.5f)) << list[i]["name"] << " stands in a solid";
        for (int j : net.next[i]) {
            const XZ a = net.points[i], b = net.points[static_cast<size_t>(j)];
            const int steps = static_cast<int>(Distance(a, b) / 0.5f) + 1;
            for (int k = 0; k <= steps; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(steps);
                const json p = json::array({a.x + t * (b.x - a.x), 0.0f, a.z + t * (b.z - a.z)});
                ASSERT_FALSE(Blocked(solids, p, 0.4f)) << list[i]["name"] << " -> " << list[j]["name"];
            }
            EXPECT_LE(Distance(a, b), 25.0f) << list[i]["name"] << " -> " << list[j]["name"];
        }
    }
    // The scene populates from the first 14 waypoints: no two of them within 15 m of each other, and
    // none within 8 m of the player's start, so nobody stands at the player's side at load.
    const XZ start = PlayerStart(city);
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_GT(Distance(net.points[i], start), 8.0f) << list[i]["name"];
        for (size_t j = 0; j < i; ++j) {
            EXPECT_GT(Distance(net.points[i], net.points[j]), 15.0f) << i << " " << j;
        }
    }
}

// A pursuer appears at one of the six nearest waypoints at least 15 m (low levels) or 30 m (high
// levels) from the player; within 80 m of the player they still see it. A person sent back to the
// network heads for the nearest waypoint.
TEST(CityLayout, EveryGroundPointHasSixPursuerWaypointsAndOneNearby) {
    const json city = LoadCommitted();
    const std::vector<Box3> solids = Solids(city);
    std::vector<XZ> wps;
    for (const json& wp : city["charaWaypoints"]) {
        wps.push_back(At(wp["position"]));
    }
    const float inner = city["halfSize"].get<float>() - 1.5f;
    int samples = 0;
    for (float x = -inner; x <= inner; x += 4.0f) {
        for (float z = -inner; z <= inner; z += 4.0f) {
            if (Blocked(solids, json::array({x, 0.0f, z}), 0.4f)) {
                continue;
            }
            ++samples;
            float nearest = 1e9f;
            int from15 = 0, from30 = 0;
            for (XZ w : wps) {
                const float d = Distance({x, z}, w);
                nearest = std::min(nearest, d);
                from15 += d >= 15.0f && d < 80.0f;
                from30 += d >= 30.0f && d < 80.0f;
            }
            ASSERT_LE(nearest, 45.0f) << x << ", " << z;
            ASSERT_GE(from15, 6) << x << ", " << z;
            ASSERT_GE(from30, 6) << x << ", " << z;
        }
    }
    EXPECT_GT(samples, 5000);
}

TEST(CityLayout, TrafficKeepsRightOnTheRoadsAndParkedCarsLeaveTheLanesFree) {
    const json city = LoadCommitted();
    const json& list = city["carWaypoints"];
    const Network net = Resolve(list);
    const float wallInner = city["halfSize"].get<float>() - 1.0f;
    std::vector<std::pair<XZ, XZ>> segments;
    for (size_t i = 0; i < net.points.size(); ++i) {
        for (int j : net.next[i]) {
            const XZ a = net.points[i], b = net.points[static_cast<size_t>(j)];
            segments.push_back({a, b});
            for (int k = 0; k <= 20; ++k) {
                const float t = static_cast<float>(k) / 20.0f;
                const XZ p{a.x + t * (b.x - a.x), a.z + t * (b.z - a.z)};
                ASSERT_TRUE(OnARoad(city, p, 1.0f)) << list[i]["name"] << " -> " << list[j]["name"];
                ASSERT_LT(std::max(std::abs(p.x), std::abs(p.z)), wallInner - 2.5f) << list[i]["name"];
            }
        }
    }
    // Right-hand traffic: on every stretch the road's centre line lies to the left of the travel.
    int stretches = 0;
    for (const json& wp : list) {
        if (!OnAStretch(city, wp)) {
            continue;
        }
        ++stretches;
        const XZ p = At(wp["position"]);
        const float yaw = wp["yaw"].get<float>() * 0.017453293f;
        const float rightX = std::cos(yaw), rightZ = -std::sin(yaw);
        float best = 1e9f, offX = 0.0f, offZ = 0.0f;
        for (const json& c : city["streetCentres"]) {
            const float cc = c.get<float>();
            if (std::abs(p.z - cc) < best) {
                best = std::abs(p.z - cc), offX = 0.0f, offZ = p.z - cc;
            }
            if (std::abs(p.x - cc) < best) {
                best = std::abs(p.x - cc), offX = p.x - cc, offZ = 0.0f;
            }
        }
        EXPECT_GT(offX * rightX + offZ * rightZ, 0.5f) << wp["name"] << " drives on the left";
    }
    EXPECT_GE(stretches, 50);

    ASSERT_GE(city["parkedCars"].size(), 20u);
    for (const json& car : city["parkedCars"]) {
        const XZ c = At(car["position"]);
        const float yaw = car["yaw"].get<float>() * 0.017453293f;
        const float fx = std::sin(yaw), fz = std::cos(yaw), rx = fz, rz = -fx;
        EXPECT_GE(car["type"].get<int>(), 0);
        EXPECT_LE(car["type"].get<int>(), 2);
        for (float a : {-2.3f, 0.0f, 2.3f}) {      // half a car's length
            for (float b : {-1.0f, 0.0f, 1.0f}) {  // half its width
                const XZ p{c.x + fx * a + rx * b, c.z + fz * a + rz * b};
                EXPECT_TRUE(OnARoad(city, p, 0.0f)) << car["name"] << " leaves the road";
                for (const auto& [s0, s1] : segments) {
                    ASSERT_GE(SegmentDistance(p, s0, s1), 1.1f) << car["name"] << " blocks a lane";
                }
            }
        }
        // It faces the way its own lane runs: the nearest waypoint stretch points the same way.
        float nearest = 1e9f, laneYaw = 0.0f;
        for (const json& wp : list) {
            const float d = Distance(c, At(wp["position"]));
            if (OnAStretch(city, wp) && d < nearest) {
                nearest = d, laneYaw = wp["yaw"].get<float>();
            }
        }
        EXPECT_FLOAT_EQ(laneYaw, car["yaw"].get<float>()) << car["name"];
    }
}

// The first view from the start shows the street and the crates: no car is parked within 60 m of
// the start, and no waypoint there sets a car off when the city loads (it would drive through the
// view, or stop in it, in the first seconds). Elsewhere traffic may start anywhere.
TEST(CityLayout, NoCarParksOrSetsOffNearThePlayersStart) {
    const json city = LoadCommitted();
    const XZ start = PlayerStart(city);
    constexpr float kClear = 60.0f;
    for (const json& car : city["parkedCars"]) {
        EXPECT_GT(Distance(At(car["position"]), start), kClear) << car["name"] << " is parked by the start";
    }
    int near = 0, far = 0, farSpawning = 0;
    for (const json& wp : city["carWaypoints"]) {
        if (Distance(At(wp["position"]), start) <= kClear) {
            ++near;
            EXPECT_FALSE(wp["spawn"].get<bool>()) << wp["name"] << " may set a car off by the start";
        } else {
            ++far;
            farSpawning += wp["spawn"].get<bool>();
        }
    }
    EXPECT_GT(near, 10) << "the start is by a street";
    EXPECT_EQ(farSpawning, far) << "traffic may start anywhere else";
}

// The first mission (the tutorial) stages its three barrels by the park's centre and the player
// shoots them from the mission's start: no figure may stand, sit or lie at a barrel or in the line
// of fire, and no bench may stand in it (whether a still point shows a figure is drawn at load).
TEST(CityLayout, TheFirstMissionsLineOfFireIsClearOfFiguresAndBenches) {
    const json city = LoadCommitted();
    std::ifstream in(std::string(BRAKVALE_SOURCE_DIR) + "/assets/MissionData/MD0/MD0_Act.json");
    const json act = json::parse(in);
    int checked = 0;
    for (const json& point : city["missionPoints"]) {
        if (point["kind"] != "Park") {
            continue;
        }
        const XZ origin = At(point["act"]["position"]), shooter = At(point["start"]["position"]);
        const float yaw = point["act"]["yaw"].get<float>() * 0.017453293f;
        for (const json& thing : act["clear_Things"]) {
            const XZ local = At(thing["pos"]);
            const XZ target{origin.x + local.x * std::cos(yaw) + local.z * std::sin(yaw),
                            origin.z - local.x * std::sin(yaw) + local.z * std::cos(yaw)};
            ++checked;
            for (const json& still : city["stillPoints"]) {
                EXPECT_GT(SegmentDistance(At(still["position"]), shooter, target), 1.5f)
                    << still["name"] << " stands in the line of fire of the target at " << target.x << ", "
                    << target.z;
            }
            for (const json& prop : city["props"]) {
                EXPECT_GT(SegmentDistance(At(prop["center"]), shooter, target), 1.5f) << prop["name"];
            }
        }
    }
    EXPECT_EQ(checked, 3);
}

TEST(CityLayout, StillPointsCratesAndMissionPointsStandInTheOpen) {
    const json city = LoadCommitted();
    const std::vector<Box3> solids = Solids(city);
    std::map<int, int> actions;
    std::set<int> named;
    for (const json& p : city["stillPoints"]) {
        // A seated figure's feet are at the bench's front edge; everyone else needs room to stand.
        const int action = p["action"];
        EXPECT_FALSE(Blocked(solids, p["position"], action == 1 ? 0.05f : 0.3f)) << p["name"];
        ++actions[action];
        if (p["named"].get<int>() >= 0) {
            EXPECT_TRUE(named.insert(p["named"].get<int>()).second) << p["name"];
        }
        if (action != 1) {
            continue;
        }
        // A seat is just in front of a bench.
        float nearest = 1e9f;
        for (const json& b : city["props"]) {
            nearest = std::min(nearest, Distance(At(p["position"]), At(b["center"])));
        }
        EXPECT_LT(nearest, 0.5f) << p["name"];
    }
    for (int action = 0; action <= 7; ++action) {
        EXPECT_GE(actions[action], 1) << "action " << action;
    }
    EXPECT_EQ(actions.rbegin()->first, 7);
    EXPECT_GE(named.size(), 5u);
    EXPECT_GE(city["cratePoints"].size(), 10u);
    for (const json& p : city["cratePoints"]) {
        EXPECT_FALSE(Blocked(solids, p["position"], 0.6f)) << p["name"];
    }
    const float wallInner = city["halfSize"].get<float>() - 1.0f;
    EXPECT_LE(
        city["wildItems"]["halfRange"].get<float>() + std::abs(city["wildItems"]["center"][0].get<float>()),
        wallInner);

    std::vector<std::pair<Box3, float>> roofs;  // reachable roofs and their heights
    for (const json& b : city["buildings"]) {
        if (b["roofReachable"].get<bool>()) {
            roofs.push_back({BoxOf(b), b["center"][1].get<float>() + 0.5f * b["size"][1].get<float>()});
        }
    }
    auto onGroundOrRoof = [&](const json& pose, const std::string& what) {
        const json& p = pose["position"];
        EXPECT_FALSE(Blocked(solids, p, 0.4f)) << what;
        const float y = p[1].get<float>();
        if (y == 0.0f) {
            return;
        }
        bool onRoof = false;
        for (const auto& [box, top] : roofs) {
            onRoof =
                onRoof || (top == y && box.Contains(p[0].get<float>(), y - 1.0f, p[2].get<float>(), 0.5f));
        }
        EXPECT_TRUE(onRoof) << what << " floats";
    };
    int general = 0, special = 0;
    int quadrants[2][2] = {{0, 0}, {0, 0}};
    for (const json& mp : city["missionPoints"]) {
        const std::string name = mp["name"];
        (mp["type"].get<int>() == 0 ? general : special) += 1;
        const XZ act = At(mp["act"]["position"]);
        if (mp["type"].get<int>() == 0) {
            ++quadrants[act.x > 0.0f][act.z > 0.0f];
        }
        onGroundOrRoof(mp["start"], name + " start");
        onGroundOrRoof(mp["act"], name + " act");
        EXPECT_LE(Distance(act, At(mp["start"]["position"])), 40.0f) << name;
        EXPECT_GE(mp["objPlaces"].size(), 4u) << name;
        for (const json& place : mp["objPlaces"]) {
            onGroundOrRoof(place, name + " object place");
            EXPECT_LE(Distance(act, At(place["position"])), 20.0f) << name;
        }
        EXPECT_TRUE(mp["specCam"].contains("pitch")) << name;
    }
    EXPECT_GE(general, 15);
    EXPECT_GE(special, 3);
    for (auto& row : quadrants) {
        for (int count : row) {
            EXPECT_GE(count, 3) << "general mission points are bunched";
        }
    }
}
