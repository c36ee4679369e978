// [SECTION] Waypoint networks: the character network on the sidewalks and into the park, and the car
// network on the lanes. Both are directed: a waypoint lists its next waypoints by name, the first
// being its constant successor (the route of walkers and cars that always take the first link).
//
// Character network. Every sidewalk strip carries waypoints at its corners (where it meets the
// crossing strip), at the middle of each stretch between corners and at its ends by the wall.
// Neighbours along a strip are linked both ways; that covers the sidewalks and, between the two
// corners on either side of a road, the crossings. Each wall end also crosses to the sidewalk
// opposite. The first link runs counter-clockwise (seen from above) around the block the waypoint
// borders, so first-link routes circle blocks. The park has a ring of paths with four entries.
// The first entries of the list are spread around the player's start: the scene populates the city
// from the first waypoints it creates.
//
// Car network, right-hand traffic: eastbound (+x) traffic keeps to z = c - lane, westbound to
// z = c + lane, northbound (+z) to x = c + lane, southbound to x = c - lane. In a junction the four
// points where lanes cross form a one-way loop; from each a car goes on along its lane or turns
// onto the crossing lane, which gives straight on, right and left turns. Each stretch between
// junctions has one waypoint per direction (where traffic may appear); by the wall a lane ends in a
// turn-around onto the opposite lane.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "tools/citygen/CityGenCommon.h"

namespace citygen {

namespace {

using nlohmann::json;

struct Node {
    std::string name;
    float x = 0.0f, z = 0.0f;
    std::vector<int> links;  // first: the constant successor
    bool spawn = false;      // car waypoints: traffic may appear here when the city loads
};

/// Nodes keyed by their position on a centimetre grid, so strips share their corner waypoints.
class Network {
  public:
    explicit Network(const char* prefix) : prefix_(prefix) {}

    int At(float x, float z) {
        const auto key = std::make_pair(std::lround(x * 100.0f), std::lround(z * 100.0f));
        auto it = index_.find(key);
        if (it != index_.end()) {
            return it->second;
        }
        char name[64];
        std::snprintf(name, sizeof name, "%s_%.1f_%.1f", prefix_, static_cast<double>(x),
                      static_cast<double>(z));
        nodes.push_back({name, x, z, {}, false});
        index_[key] = static_cast<int>(nodes.size()) - 1;
        return index_[key];
    }
    void Link(int from, int to) {
        auto& links = nodes[static_cast<size_t>(from)].links;
        if (from != to && std::find(links.begin(), links.end(), to) == links.end()) {
            links.push_back(to);
        }
    }
    void LinkBoth(int a, int b) {
        Link(a, b);
        Link(b, a);
    }
    /// Moves `to` to the front of `from`'s links (adding it if missing).
    void SetFirst(int from, int to) {
        auto& links = nodes[static_cast<size_t>(from)].links;
        links.erase(std::remove(links.begin(), links.end(), to), links.end());
        links.insert(links.begin(), to);
    }
    int Find(float x, float z) const {
        auto it = index_.find(std::make_pair(std::lround(x * 100.0f), std::lround(z * 100.0f)));
        return it == index_.end() ? -1 : it->second;
    }

    std::vector<Node> nodes;

  private:
    const char* prefix_;
    std::map<std::pair<long, long>, int> index_;
};

float YawTo(float fromX, float fromZ, float toX, float toZ) {
    const float yaw = std::atan2(toX - fromX, toZ - fromZ) * 57.29578f;
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

/// Writes the nodes in `order` (every node once) with their links by name.
json Write(const Network& net, const std::vector<int>& order, bool withSpawn) {
    json out = json::array();
    for (int i : order) {
        const Node& n = net.nodes[static_cast<size_t>(i)];
        const Node& first = net.nodes[static_cast<size_t>(n.links.front())];
        json links = json::array();
        for (int l : n.links) {
            links.push_back(net.nodes[static_cast<size_t>(l)].name);
        }
        json wp = {{"name", n.name},
                   {"position", Vec(n.x, 0.0f, n.z)},
                   {"yaw", Round(YawTo(n.x, n.z, first.x, first.z))},
                   {"links", links}};
        if (withSpawn) {
            wp["spawn"] = n.spawn;
        }
        out.push_back(std::move(wp));
    }
    return out;
}

// --- Character network ---

/// Stops along one sidewalk strip, in increasing order: wall end, and for each street the two
/// corners, with a stop in the middle of every stretch between corners or to the wall.
std::vector<float> StripStops(const CitySettings& s) {
    const float w = WalkOffset(s), end = UsableHalf(s);
    std::vector<float> corners;
    for (float c : StreetCentres(s)) {
        corners.push_back(c - w);
        corners.push_back(c + w);
    }
    std::vector<float> stops{-end, 0.5f * (-end + corners.front())};
    for (size_t k = 0; k < corners.size(); ++k) {
        stops.push_back(corners[k]);
        if (k % 2 == 1 && k + 1 < corners.size()) {
            stops.push_back(0.5f * (corners[k] + corners[k + 1]));
        }
    }
    stops.push_back(0.5f * (corners.back() + end));
    stops.push_back(end);
    return stops;
}

/// One strip: `along` runs on x (an x strip at z = fixed) or on z. `dir` is +1 or -1, the
/// counter-clockwise direction around the block the strip borders.
void AddStrip(Network& net, const std::vector<float>& stops, bool alongX, float fixed, int dir) {
    auto at = [&](float a) { return alongX ? net.At(a, fixed) : net.At(fixed, a); };
    for (size_t k = 0; k + 1 < stops.size(); ++k) {
        net.LinkBoth(at(stops[k]), at(stops[k + 1]));
    }
    // Waypoints of this strip other than its corners continue along it; corners are set after.
    for (size_t k = 0; k + 1 < stops.size(); ++k) {
        const size_t from = dir > 0 ? k : stops.size() - 1 - k;
        const size_t to = dir > 0 ? k + 1 : from - 1;
        net.SetFirst(at(stops[from]), at(stops[to]));
    }
}

void AddSidewalks(const CitySettings& s, Network& net) {
    const std::vector<float> stops = StripStops(s);
    const float w = WalkOffset(s), end = UsableHalf(s);
    for (float c : StreetCentres(s)) {
        AddStrip(net, stops, true, c + w, +1);   // block to the north: its south edge, going +x
        AddStrip(net, stops, true, c - w, -1);   // block to the south: its north edge, going -x
        AddStrip(net, stops, false, c + w, -1);  // block to the east: its west edge, going -z
        AddStrip(net, stops, false, c - w, +1);  // block to the west: its east edge, going +z
        // Crossings at the wall ends; the end that has nowhere to go along its strip crosses first.
        net.LinkBoth(net.At(-end, c - w), net.At(-end, c + w));
        net.LinkBoth(net.At(end, c - w), net.At(end, c + w));
        net.LinkBoth(net.At(c - w, -end), net.At(c + w, -end));
        net.LinkBoth(net.At(c - w, end), net.At(c + w, end));
        net.SetFirst(net.At(-end, c - w), net.At(-end, c + w));
        net.SetFirst(net.At(end, c + w), net.At(end, c - w));
        net.SetFirst(net.At(c + w, -end), net.At(c - w, -end));
        net.SetFirst(net.At(c - w, end), net.At(c + w, end));
    }
    // A corner belongs to two strips; it leaves counter-clockwise around the block in its quadrant.
    auto next = [&](float value, int dir) {
        const auto it =
            std::find_if(stops.begin(), stops.end(), [&](float v) { return std::abs(v - value) < 0.01f; });
        return *(it + dir);
    };
    for (float cx : StreetCentres(s)) {
        for (float cz : StreetCentres(s)) {
            net.SetFirst(net.At(cx + w, cz + w), net.At(next(cx + w, +1), cz + w));
            net.SetFirst(net.At(cx - w, cz + w), net.At(cx - w, next(cz + w, +1)));
            net.SetFirst(net.At(cx - w, cz - w), net.At(next(cx - w, -1), cz - w));
            net.SetFirst(net.At(cx + w, cz - w), net.At(cx + w, next(cz - w, -1)));
        }
    }
}

/// The park block's ring of paths, joined at four entries to the middle waypoints of the sidewalks
/// around it.
void AddPark(const CitySettings& s, const json& city, Network& net) {
    for (const json& block : city["blocks"]) {
        if (block["kind"] != "Park") {
            continue;
        }
        const float x0 = block["min"][0], z0 = block["min"][2], x1 = block["max"][0], z1 = block["max"][2];
        const float cx = 0.5f * (x0 + x1), cz = 0.5f * (z0 + z1);
        const float entry = 0.5f * (x1 - x0) - 4.0f, corner = 0.5f * (x1 - x0) - 9.0f;
        // Counter-clockwise from the west entry.
        const float ring[8][2] = {{-entry, 0.0f}, {-corner, -corner}, {0.0f, -entry}, {corner, -corner},
                                  {entry, 0.0f},  {corner, corner},   {0.0f, entry},  {-corner, corner}};
        std::vector<int> ids;
        for (const auto& p : ring) {
            ids.push_back(net.At(cx + p[0], cz + p[1]));
        }
        for (size_t k = 0; k < ids.size(); ++k) {
            net.LinkBoth(ids[k], ids[(k + 1) % ids.size()]);
            net.SetFirst(ids[k], ids[(k + 1) % ids.size()]);
        }
        // The sidewalk centre lines run half a sidewalk outside the block.
        const float h = 0.5f * s.sidewalkWidth;
        const float outside[4][2] = {{x0 - h, cz}, {cx, z0 - h}, {x1 + h, cz}, {cx, z1 + h}};
        for (int k = 0; k < 4; ++k) {
            const int walk = net.Find(outside[k][0], outside[k][1]);
            if (walk >= 0) {
                net.LinkBoth(walk, ids[static_cast<size_t>(2 * k)]);
            }
        }
    }
}

/// The list order: first the populating waypoints, spread around the player's start (each the
/// farthest from those already taken, within `reach` but farther than `clearance`, so nobody stands
/// at the player's side or blocks the first view), then all others in the order they were made.
std::vector<int> PopulationOrder(const Network& net, const json& city, int first, float reach,
                                 float clearance) {
    const GroundPoint start = PlayerStart(city);
    const float sx = start.x, sz = start.z;
    auto dist = [&](const Node& n, float x, float z) { return std::hypot(n.x - x, n.z - z); };
    std::vector<int> order;
    std::vector<bool> taken(net.nodes.size(), false);
    while (static_cast<int>(order.size()) < first) {
        int best = -1;
        float bestScore = -1.0f;
        for (size_t i = 0; i < net.nodes.size(); ++i) {
            const float fromStart = dist(net.nodes[i], sx, sz);
            if (taken[i] || fromStart > reach || fromStart <= clearance) {
                continue;
            }
            // The first pick is the waypoint nearest the start; later picks maximise the gap.
            float score = order.empty() ? reach - fromStart : std::numeric_limits<float>::max();
            for (int o : order) {
                const Node& t = net.nodes[static_cast<size_t>(o)];
                score = std::min(score, dist(net.nodes[i], t.x, t.z));
            }
            if (score > bestScore) {
                bestScore = score;
                best = static_cast<int>(i);
            }
        }
        if (best < 0) {
            break;
        }
        taken[static_cast<size_t>(best)] = true;
        order.push_back(best);
    }
    for (size_t i = 0; i < net.nodes.size(); ++i) {
        if (!taken[i]) {
            order.push_back(static_cast<int>(i));
        }
    }
    return order;
}

// --- Car network ---

/// The four lane crossings of every junction: A (-,-), B (+,-), C (+,+), D (-,+) from its centre.
void AddJunctions(const CitySettings& s, Network& net) {
    const float l = s.laneOffset;
    for (float cx : StreetCentres(s)) {
        for (float cz : StreetCentres(s)) {
            const int a = net.At(cx - l, cz - l), b = net.At(cx + l, cz - l);
            const int c = net.At(cx + l, cz + l), d = net.At(cx - l, cz + l);
            // The loop A → B → C → D → A: eastbound, northbound, westbound and southbound lanes.
            net.Link(a, b);
            net.Link(b, c);
            net.Link(c, d);
            net.Link(d, a);
        }
    }
}

/// One lane stretch from junction point `from` to junction point `to` (either may be -1 at the
/// wall): a waypoint in the middle. The exit from `from` comes first.
int AddLaneStretch(Network& net, int from, float mx, float mz, int to) {
    const int mid = net.At(mx, mz);
    if (from >= 0) {
        net.SetFirst(from, mid);
    }
    if (to >= 0) {
        net.Link(mid, to);
    }
    return mid;
}

/// The lanes of one street; `alongX` for a street at z = c running on x. At each wall a lane ends
/// in a turn-around onto the lane back.
void AddStreetLanes(const CitySettings& s, Network& net, float c, bool alongX) {
    const float l = s.laneOffset;
    const float turn = s.halfSize - 6.0f;  // where the turn-around starts, clear of the wall
    const std::vector<float> centres = StreetCentres(s);
    auto at = [&](float a, float side) { return alongX ? net.At(a, c + side) : net.At(c + side, a); };
    auto pos = [&](float a, float side, float& x, float& z) {
        x = alongX ? a : c + side;
        z = alongX ? c + side : a;
    };
    // Forward (+x or +z) keeps to side -l on x streets and +l on z streets; backward to the other.
    const float fwd = alongX ? -l : l, back = -fwd;
    float x = 0.0f, z = 0.0f;
    for (size_t k = 0; k + 1 < centres.size(); ++k) {
        const float m = 0.5f * (centres[k] + centres[k + 1]);
        pos(m, fwd, x, z);
        AddLaneStretch(net, at(centres[k] + l, fwd), x, z, at(centres[k + 1] - l, fwd));
        pos(m, back, x, z);
        AddLaneStretch(net, at(centres[k + 1] - l, back), x, z, at(centres[k] + l, back));
    }
    for (int end : {-1, 1}) {
        const float e = static_cast<float>(end);
        const float edgeCentre = end > 0 ? centres.back() : centres.front();
        // Out toward the wall on the lane of that direction, back on the other.
        const float outSide = end > 0 ? fwd : back, inSide = -outSide;
        const float m = 0.5f * (edgeCentre + e * turn);
        pos(m, outSide, x, z);
        const int outMid = AddLaneStretch(net, at(edgeCentre + e * l, outSide), x, z, -1);
        const int u1 = at(e * (turn - 3.0f), outSide), u2 = at(e * turn, 0.0f),
                  u3 = at(e * (turn - 3.0f), inSide);
        net.Link(outMid, u1);
        net.Link(u1, u2);
        net.Link(u2, u3);
        pos(m, inSide, x, z);
        const int inMid = AddLaneStretch(net, -1, x, z, at(edgeCentre + e * l, inSide));
        net.Link(u3, inMid);
    }
}

}  // namespace

void AddWaypoints(const CitySettings& s, json& city) {
    Network walk("WPC");
    AddSidewalks(s, walk);
    AddPark(s, city, walk);
    city["charaWaypoints"] = Write(walk, PopulationOrder(walk, city, 14, 90.0f, s.startClearance), false);

    Network drive("WPV");
    AddJunctions(s, drive);
    for (float c : StreetCentres(s)) {
        AddStreetLanes(s, drive, c, true);
        AddStreetLanes(s, drive, c, false);
    }
    // Any car waypoint may start a car when the city loads, except near the player's start: a car
    // made there drives through the first view (or stops in it) in the first seconds.
    const GroundPoint start = PlayerStart(city);
    for (Node& n : drive.nodes) {
        n.spawn = start.DistanceTo(n.x, n.z) > s.startCarClearance;
    }
    std::vector<int> order(drive.nodes.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    city["carWaypoints"] = Write(drive, order, true);
}

}  // namespace citygen
