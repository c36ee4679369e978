// [SECTION] Placements: everything the play scene places on the finished streets and blocks.
//  - parked-car spots by the curb on the stretches between junctions, facing the way of their lane;
//  - props: benches on sidewalks and in the park (solid boxes, built like the city's boxes);
//  - still points: a seat at every bench, random figures at sidewalk edges, fixed poses in the park
//    and a few named figures by the home, the hospital, the shops and the park;
//  - crate spots in the alley crossings inside ordinary blocks;
//  - the wild items' area (items are scattered at run time within a square around its centre);
//  - mission points: general ones at junctions spread over the city, special ones in the park, on
//    reachable roofs and at a dead end by the wall.
// Action numbers of still points: Random 0, SitChair 1, Stand_Alone 2, Stand_Pair 3,
// SitGround_Alone 4, SitGround_Pair 5, Lie 6, Pose_Alone 7. Car types: Random 0, CarMedium 1, Truck 2.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/citygen/CityGenCommon.h"

namespace citygen {

namespace {

using nlohmann::json;

constexpr float kDeg = 0.017453293f;
constexpr float kBenchLength = 1.8f, kBenchHeight = 0.45f, kBenchDepth = 0.5f;
constexpr float kWildItemsHalfRange = 195.0f;

json Pose(float x, float y, float z, float yaw) {
    return {{"position", Vec(x, y, z)}, {"yaw", Round(yaw)}};
}

float Wrap(float yaw) {
    return std::fmod(yaw + 720.0f, 360.0f);
}

float YawTo(float fromX, float fromZ, float toX, float toZ) {
    return Wrap(std::atan2(toX - fromX, toZ - fromZ) / kDeg);
}

struct Placer {
    const CitySettings& s;
    const json& city;
    Rng rng;
    json parked = json::array();
    json props = json::array();
    json still = json::array();
    json crates = json::array();
    json missions = json::array();

    // --- Parked cars ---

    /// One stretch between junctions on a street at `c`: each curb may hold a car, on the right of
    /// its lane's direction (right-hand traffic), clear of the junctions at both ends and of the
    /// player's start.
    void ParkedCars() {
        const std::vector<float> centres = StreetCentres(s);
        const float p = s.parkOffset;
        const GroundPoint start = PlayerStart(city);
        int n = 0;
        for (float c : centres) {
            for (size_t k = 0; k + 1 < centres.size(); ++k) {
                for (int side = 0; side < 4; ++side) {
                    if (rng.Unit() >= s.parkedCarChance) {
                        continue;
                    }
                    const float along = 0.5f * (centres[k] + centres[k + 1]) + rng.Range(-8.0f, 8.0f);
                    const int type = rng.Index(6) == 0 ? 2 : rng.Index(3) == 0 ? 1 : 0;
                    // 0: eastbound curb, 1: westbound, 2: northbound, 3: southbound.
                    const float x[4] = {along, along, c + p, c - p};
                    const float z[4] = {c - p, c + p, along, along};
                    const float yaw[4] = {90.0f, 270.0f, 0.0f, 180.0f};
                    if (start.DistanceTo(x[side], z[side]) <= s.startCarClearance) {
                        continue;  // the first view shows the street by the start clear of cars
                    }
                    json spot = Pose(x[side], 0.0f, z[side], yaw[side]);
                    spot["name"] = "ParkedCar_" + std::to_string(n++);
                    spot["type"] = type;
                    parked.push_back(std::move(spot));
                }
            }
        }
    }

    // --- Benches and still points ---

    void Still(const std::string& name, float x, float z, float yaw, int action, int named = -1,
               bool alwaysNamed = false) {
        json point = Pose(x, 0.0f, z, yaw);
        point["name"] = name;
        point["action"] = action;
        point["named"] = named;
        point["alwaysGenerateNamed"] = alwaysNamed;
        still.push_back(std::move(point));
    }

    /// A bench whose seat faces `yaw` (0, 90, 180 or 270) and the seat's still point in front of it.
    void Bench(float x, float z, float yaw) {
        const bool alongX = yaw == 0.0f || yaw == 180.0f;
        const std::string name = "Bench_" + std::to_string(props.size());
        props.push_back({{"name", name},
                         {"kind", "bench"},
                         {"center", Vec(x, 0.5f * kBenchHeight, z)},
                         {"size", alongX ? Vec(kBenchLength, kBenchHeight, kBenchDepth)
                                         : Vec(kBenchDepth, kBenchHeight, kBenchLength)},
                         {"color", "#6B4F36"}});
        const float front = 0.5f * kBenchDepth + 0.1f;
        Still(name + "_Seat", x + std::sin(yaw * kDeg) * front, z + std::cos(yaw * kDeg) * front, yaw, 1);
    }

    /// Along every sidewalk stretch between corners: sometimes a bench, sometimes random figures, at
    /// the block side of the sidewalk, facing the road.
    void SidewalkStill() {
        const std::vector<float> centres = StreetCentres(s);
        const float edge = 0.5f * s.roadWidth + s.sidewalkWidth - 0.5f * kBenchDepth;  // bench centre
        const float stand = 0.5f * s.roadWidth + s.sidewalkWidth - 0.7f;
        int n = 0;
        for (float c : centres) {
            for (size_t k = 0; k + 1 < centres.size(); ++k) {
                const float mid = 0.5f * (centres[k] + centres[k + 1]);
                // Four strips border the street here: x strips at c -/+ and z strips at c -/+.
                for (int strip = 0; strip < 4; ++strip) {
                    const bool alongX = strip < 2;
                    const float side = strip % 2 == 0 ? -1.0f : 1.0f;
                    // Facing the road: from a strip on the + side the road lies toward -.
                    const float yaw = alongX ? (side > 0 ? 180.0f : 0.0f) : (side > 0 ? 270.0f : 90.0f);
                    auto at = [&](float a, float off, float& x, float& z) {
                        x = alongX ? a : c + side * off;
                        z = alongX ? c + side * off : a;
                    };
                    float x = 0.0f, z = 0.0f;
                    if (rng.Unit() < 0.2f) {
                        at(mid + 9.0f, edge, x, z);
                        Bench(x, z, yaw);
                    }
                    if (rng.Unit() < 0.3f) {
                        at(mid - 9.0f, stand, x, z);
                        Still("Still_" + std::to_string(n++), x, z, yaw, 0);
                    }
                }
            }
        }
    }

    const json* Block(const char* kind) const {
        for (const json& b : city["blocks"]) {
            if (b["kind"] == kind) {
                return &b;
            }
        }
        return nullptr;
    }

    const json* Spot(const char* kind) const {
        for (const json& spot : city["spots"]) {
            if (spot["kind"] == kind) {
                return &spot;
            }
        }
        return nullptr;
    }

    /// Inside the park's ring of paths: benches facing the middle and one figure of every pose. The
    /// first mission sets its targets 5-6 m south of the centre and the player shoots them from the
    /// south: the south benches and the figures stand clear of that line of fire, to its sides.
    void ParkStill() {
        const json* park = Block("Park");
        if (!park) {
            return;
        }
        const float cx = 0.5f * (park->at("min")[0].get<float>() + park->at("max")[0].get<float>());
        const float cz = 0.5f * (park->at("min")[2].get<float>() + park->at("max")[2].get<float>());
        Bench(cx - 6.0f, cz - 6.0f, 0.0f);
        Bench(cx + 6.0f, cz - 6.0f, 0.0f);
        Bench(cx - 3.0f, cz + 9.0f, 180.0f);
        Bench(cx + 3.0f, cz + 9.0f, 180.0f);
        Still("Park_StandPair", cx + 5.0f, cz + 2.0f, 270.0f, 3);
        Still("Park_SitGroundPair", cx - 5.0f, cz + 3.0f, 90.0f, 5);
        Still("Park_SitGround", cx, cz + 5.0f, 180.0f, 4);
        Still("Park_Lie", cx + 9.0f, cz - 4.0f, 0.0f, 6);
        Still("Park_Pose", cx - 9.0f, cz - 3.0f, 45.0f, 7);
        Still("Park_Stand", cx + 8.0f, cz + 3.0f, 200.0f, 2);
        Still("Park_Random", cx - 6.0f, cz - 1.0f, 120.0f, 0);
        Still("Named_Park", cx - 8.0f, cz + 6.0f, 0.0f, 0, 4, false);
    }

    /// Named figures beside the player's start, the hospital and the two shops, on the sidewalk's
    /// block side, facing the street.
    void NamedStill() {
        const char* kinds[4] = {"PlayerStart", "Hospital", "GunShop", "CharaShop"};
        for (int k = 0; k < 4; ++k) {
            const json* spot = Spot(kinds[k]);
            if (!spot) {
                continue;
            }
            const float x = spot->at("position")[0].get<float>() + 5.0f;
            const float z = spot->at("position")[2].get<float>() + 0.8f;
            Still(std::string("Named_") + kinds[k], x, z, 180.0f, 0, k, k < 2);
        }
    }

    // --- Crates ---

    /// Half the ordinary blocks hold a crate spot where their alleys cross.
    void Crates() {
        for (const json& b : city["blocks"]) {
            if (b["kind"] != "Buildings" || rng.Unit() >= 0.5f) {
                continue;
            }
            const float x = 0.5f * (b["min"][0].get<float>() + b["max"][0].get<float>());
            const float z = 0.5f * (b["min"][2].get<float>() + b["max"][2].get<float>());
            json spot = Pose(x, 0.0f, z, 90.0f * static_cast<float>(rng.Index(4)));
            spot["name"] = "Crate_" + std::to_string(crates.size());
            crates.push_back(std::move(spot));
        }
    }

    // --- Mission points ---

    json Point(const std::string& name, int type, const char* kind, const json& start, const json& act,
               const json& specCam, const json& objPlaces) {
        return {{"name", name}, {"type", type},       {"kind", kind},          {"start", start},
                {"act", act},   {"specCam", specCam}, {"objPlaces", objPlaces}};
    }

    json Camera(float x, float y, float z, float yaw, float back, float up, float pitch) {
        json cam = Pose(x - std::sin(yaw * kDeg) * back, y + up, z - std::cos(yaw * kDeg) * back, yaw);
        cam["pitch"] = Round(pitch);
        return cam;
    }

    /// A general point at the junction (cx, cz): the action in the crossing, facing along a road;
    /// the player starts on the sidewalk of the road behind; objects go in the crossing and on the
    /// three roads ahead and to the sides.
    json JunctionPoint(int n, float cx, float cz) {
        const float yaw = 90.0f * static_cast<float>(rng.Index(4));
        const float fx = std::sin(yaw * kDeg), fz = std::cos(yaw * kDeg);
        const float rx = fz, rz = -fx;  // right of the facing (left-handed, y up)
        const float w = WalkOffset(s);
        const float sx = cx - fx * 20.0f + rx * w, sz = cz - fz * 20.0f + rz * w;
        json places = json::array();
        for (float a : {-3.5f, 3.5f}) {
            for (float b : {-3.5f, 3.5f}) {
                places.push_back(Pose(cx + a, 0.0f, cz + b, YawTo(cx + a, cz + b, sx, sz)));
            }
        }
        const float ahead[4][2] = {{12.0f, 2.5f}, {12.0f, -2.5f}, {0.0f, 12.0f}, {0.0f, -12.0f}};
        for (const auto& p : ahead) {
            const float x = cx + fx * p[0] + rx * p[1], z = cz + fz * p[0] + rz * p[1];
            places.push_back(Pose(x, 0.0f, z, YawTo(x, z, cx, cz)));
        }
        return Point("MP_" + std::to_string(n), 0, "Junction", Pose(sx, 0.0f, sz, yaw),
                     Pose(cx, 0.0f, cz, yaw), Camera(cx, 0.0f, cz, yaw, 16.0f, 10.0f, 30.0f), places);
    }

    void GeneralPoints() {
        const std::vector<float> centres = StreetCentres(s);
        int n = 0;
        for (size_t j = 0; j < centres.size(); ++j) {
            for (size_t i = 0; i < centres.size(); ++i) {
                if ((i + 2 * j) % 3 == 0) {
                    missions.push_back(JunctionPoint(n++, centres[i], centres[j]));
                }
            }
        }
    }

    void ParkPoint() {
        const json* park = Block("Park");
        if (!park) {
            return;
        }
        const float cx = 0.5f * (park->at("min")[0].get<float>() + park->at("max")[0].get<float>());
        const float cz = 0.5f * (park->at("min")[2].get<float>() + park->at("max")[2].get<float>());
        const float half = 0.5f * (park->at("max")[0].get<float>() - park->at("min")[0].get<float>());
        json places = json::array();
        for (int k = 0; k < 8; ++k) {
            const float a = 45.0f * static_cast<float>(k) * kDeg, r = k % 2 == 0 ? 11.0f : 14.0f;
            const float x = cx + std::sin(a) * r, z = cz + std::cos(a) * r;
            places.push_back(Pose(x, 0.0f, z, YawTo(x, z, cx, cz)));
        }
        const float sz = cz - half - 0.5f * s.sidewalkWidth;  // the sidewalk south of the park
        missions.push_back(Point("MP_Park", 1, "Park", Pose(cx, 0.0f, sz, 0.0f), Pose(cx, 0.0f, cz, 0.0f),
                                 Camera(cx, 0.0f, cz, 0.0f, 24.0f, 14.0f, 30.0f), places));
    }

    /// Three reachable roofs far apart (largest first): the player starts at the roof's way down,
    /// the action is the roof's middle, objects stand near the roof's corners.
    void RoofPoints() {
        std::vector<const json*> roofs;
        for (const json& b : city["buildings"]) {
            if (b["roofReachable"].get<bool>()) {
                roofs.push_back(&b);
            }
        }
        auto area = [](const json* b) {
            return b->at("size")[0].get<float>() * b->at("size")[2].get<float>();
        };
        std::stable_sort(roofs.begin(), roofs.end(),
                         [&](const json* a, const json* b) { return area(a) > area(b); });
        std::vector<const json*> chosen;
        for (const json* b : roofs) {
            bool farEnough = true;
            for (const json* c : chosen) {
                const float dx = b->at("center")[0].get<float>() - c->at("center")[0].get<float>();
                const float dz = b->at("center")[2].get<float>() - c->at("center")[2].get<float>();
                farEnough = farEnough && std::hypot(dx, dz) > 120.0f;
            }
            if (farEnough) {
                chosen.push_back(b);
            }
            if (chosen.size() == 3) {
                break;
            }
        }
        for (const json* b : chosen) {
            missions.push_back(RoofPoint(*b));
        }
    }

    json RoofPoint(const json& b) {
        const std::string name = b["name"];
        const float cx = b["center"][0], cz = b["center"][2];
        const float top = b["center"][1].get<float>() + 0.5f * b["size"][1].get<float>();
        const float hx = 0.5f * b["size"][0].get<float>() - 2.0f,
                    hz = 0.5f * b["size"][2].get<float>() - 2.0f;
        json start = Pose(cx, top, cz, 0.0f);
        for (const json& spot : city["spots"]) {
            if (spot["name"] == name + "_Down") {
                const float x = spot["position"][0], z = spot["position"][2];
                start = Pose(x, top, z, YawTo(x, z, cx, cz));
            }
        }
        json places = json::array();
        const float corners[4][2] = {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}};
        for (const auto& c : corners) {
            places.push_back(Pose(cx + c[0], top, cz + c[1], YawTo(cx + c[0], cz + c[1], cx, cz)));
            places.push_back(
                Pose(cx + 0.5f * c[0], top, cz + 0.5f * c[1], YawTo(cx + c[0], cz + c[1], cx, cz)));
        }
        return Point("MP_Roof_" + name, 1, "Roof", start, Pose(cx, top, cz, 0.0f),
                     Camera(cx, top, cz, 0.0f, 18.0f, 12.0f, 35.0f), places);
    }

    /// The middle street's east end by the wall: a dead end to hold.
    void DeadEndPoint() {
        const std::vector<float> centres = StreetCentres(s);
        const float cz = centres[centres.size() / 2];
        const float ax = s.halfSize - 12.0f, w = WalkOffset(s);
        json places = json::array();
        for (float dz : {-3.0f, 0.0f, 3.0f}) {
            places.push_back(Pose(ax + 6.0f, 0.0f, cz + dz, 270.0f));
        }
        for (float dz : {-w, w}) {
            places.push_back(Pose(ax, 0.0f, cz + dz, 270.0f));
        }
        places.push_back(Pose(ax - 6.0f, 0.0f, cz, 270.0f));
        missions.push_back(Point("MP_DeadEnd", 1, "DeadEnd", Pose(ax - 30.0f, 0.0f, cz - w, 90.0f),
                                 Pose(ax, 0.0f, cz, 90.0f), Camera(ax, 0.0f, cz, 90.0f, 20.0f, 9.0f, 25.0f),
                                 places));
    }
};

}  // namespace

void AddPlacements(const CitySettings& s, json& city) {
    Placer p{s, city, PassRng(s, 2)};
    p.ParkedCars();
    p.SidewalkStill();
    p.ParkStill();
    p.NamedStill();
    p.Crates();
    p.GeneralPoints();
    p.ParkPoint();
    p.RoofPoints();
    p.DeadEndPoint();
    city["parkedCars"] = p.parked;
    city["props"] = p.props;
    city["stillPoints"] = p.still;
    city["cratePoints"] = p.crates;
    city["wildItems"] = {{"center", Vec(0.0f, 0.05f, 0.0f)}, {"halfRange", Round(kWildItemsHalfRange)}};
    city["missionPoints"] = p.missions;
}

}  // namespace citygen
