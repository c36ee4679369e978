/*
 * Builds the city record as JSON: ground, roads, sidewalks, outer walls and a grid of blocks, all
 * laid out from the same street centre lines. One Builder collects the boxes, buildings, blocks
 * and spots in four arrays, and GenerateCity then puts them into the record. Random numbers are
 * drawn only for ordinary blocks and from a single stream, so the order in which blocks and lots
 * are visited is part of the result. The arrays must be in the record before the waypoint and
 * placement passes are called on it.
 */
#include "tools/citygen/CityGenerator.h"

#include <array>
#include <cmath>
#include <vector>

#include "tools/citygen/CityGenCommon.h"

// [SECTION] Streets and blocks: the static boxes, buildings, reserved places and their spots.
// The waypoint networks (CityWaypoints.cpp) and the placements (CityPlacements.cpp) are later passes
// that read this pass's output.

namespace citygen {

// The centres are symmetric about zero. With 7 streets at a pitch of 60 the first is -0.5 * 60 * 6
// = -180 and the last is 180.
std::vector<float> StreetCentres(const CitySettings& s) {
    std::vector<float> out;
    const float first = -0.5f * s.blockPitch * static_cast<float>(s.streetsPerAxis - 1);
    for (int k = 0; k < s.streetsPerAxis; ++k) {
        out.push_back(first + s.blockPitch * static_cast<float>(k));
    }
    return out;
}

// Gives one interval more than there are streets. With a half size of 50, a corridor of 8 and a
// single street at 0, the result is -49 to -8 and 8 to 49.
std::vector<Interval> BlockIntervals(const CitySettings& s) {
    const float corridor = Corridor(s);
    // This is the inner face of the outer wall, so the 1.0 has to match the thickness t in Walls.
    const float wallInner = s.halfSize - 1.0f;
    std::vector<Interval> out;
    float lo = -wallInner;
    for (float c : StreetCentres(s)) {
        out.push_back({lo, c - corridor});
        lo = c + corridor;
    }
    out.push_back({lo, wallInner});
    return out;
}

namespace {

using nlohmann::json;

// OrdinaryBlock draws an index with a literal 8, so that number and the length of this array must
// change together.
const std::array<const char*, 8> kBuildingColours = {"#B8A58C", "#9C8F84", "#C9B79C", "#8C9AA6",
                                                     "#A89C8E", "#D0C4B0", "#7F8C8D", "#B5A48F"};

// Blocks with a purpose, by (column, row) of the 8 × 8 block grid (column along x, row along z).
struct Reserved {
    int i, j;
    const char* kind;
    const char* colour;
};
// The indices go up to 5, so a place in every row here needs at least 6 blocks per axis, that is 5
// streets. An entry outside the grid is never matched and its place is not written; without Home
// there would be no PlayerStart spot either.
const std::array<Reserved, 5> kReserved = {{
    {4, 4, "Home", "#C7B08A"},
    {2, 5, "Hospital", "#E8E8E8"},
    {5, 2, "GunShop", "#7A6A5A"},
    {3, 4, "CharaShop", "#C98FA0"},
    {4, 3, "Park", "#5E8C4A"},
}};

// Null means an ordinary block. The pointer leads into the constant table above, so it stays
// valid, and if two entries shared a cell the first would win.
const Reserved* ReservedAt(int i, int j) {
    for (const auto& r : kReserved) {
        if (r.i == i && r.j == j) {
            return &r;
        }
    }
    return nullptr;
}

// Filled by aggregate initialisation, so s and rng must stay the first two members in this order.
// The settings are held by reference and must outlive the builder.
struct Builder {
    const CitySettings& s;
    Rng rng;
    json boxes = json::array();
    json buildings = json::array();
    json blocks = json::array();
    json spots = json::array();

    // Takes the centre and the full size, not half extents. A null tag leaves the field out of the
    // record altogether.
    void Box(const std::string& name, const char* kind, float cx, float cy, float cz, float w, float h,
             float d, const char* colour, const char* tag) {
        json box = {{"name", name},
                    {"kind", kind},
                    {"center", Vec(cx, cy, cz)},
                    {"size", Vec(w, h, d)},
                    {"color", colour}};
        if (tag) {
            box["tag"] = tag;
        }
        boxes.push_back(std::move(box));
    }

    void Spot(const std::string& name, const char* kind, float x, float y, float z, float yaw) {
        spots.push_back({{"name", name}, {"kind", kind}, {"position", Vec(x, y, z)}, {"yaw", Round(yaw)}});
    }

    // Has a target as well as a position; its yaw is fixed at 0.
    void MoveSpot(const std::string& name, const char* kind, float x, float y, float z, float tx, float ty,
                  float tz) {
        spots.push_back({{"name", name},
                         {"kind", kind},
                         {"position", Vec(x, y, z)},
                         {"to", Vec(tx, ty, tz)},
                         {"yaw", 0.0}});
    }

    // Each centre line is used twice, once for a road along x and once for a road along z, since
    // the grid is the same on both axes. Slabs run the full width of the city and cross each other
    // at the junctions.
    void Streets() {
        const float len = 2.0f * s.halfSize;
        // With a road 8 wide and sidewalks of 3 the offset is 5.5, so a sidewalk covers 4 to 7
        // from the centre line and ends where the block begins.
        const float walkOffset = 0.5f * s.roadWidth + 0.5f * s.sidewalkWidth;
        int n = 0;
        for (float c : StreetCentres(s)) {
            const std::string id = std::to_string(n++);
            // Roads are thin dark slabs on the ground; their tops are walkable and tagged as ground.
            Box("Road_X" + id, "road", 0.0f, 0.01f, c, len, 0.02f, s.roadWidth, "#3A3A3C", "Field");
            Box("Road_Z" + id, "road", c, 0.011f, 0.0f, s.roadWidth, 0.02f, len, "#3A3A3C", "Field");
            for (float side : {-1.0f, 1.0f}) {
                const char* sideName = side < 0 ? "S" : "N";
                Box("Walk_X" + id + sideName, "sidewalk", 0.0f, 0.012f, c + side * walkOffset, len, 0.02f,
                    s.sidewalkWidth, "#9A9A96", "Field");
                Box("Walk_Z" + id + (side < 0 ? "W" : "E"), "sidewalk", c + side * walkOffset, 0.013f, 0.0f,
                    s.sidewalkWidth, 0.02f, len, "#9A9A96", "Field");
            }
        }
    }

    // The outer faces lie at halfSize and the inner faces one thickness further in, where
    // BlockIntervals ends the outermost blocks. The walls are longer than the city by t, so they
    // overlap at the corners and leave no gap.
    void Walls() {
        const float h = 6.0f, t = 1.0f, len = 2.0f * s.halfSize + t;
        const float e = s.halfSize - 0.5f * t;
        Box("Wall_N", "wall", 0.0f, 0.5f * h, e, len, h, t, "#6E6A64", nullptr);
        Box("Wall_S", "wall", 0.0f, 0.5f * h, -e, len, h, t, "#6E6A64", nullptr);
        Box("Wall_E", "wall", e, 0.5f * h, 0.0f, t, h, len, "#6E6A64", nullptr);
        Box("Wall_W", "wall", -e, 0.5f * h, 0.0f, t, h, len, "#6E6A64", nullptr);
    }

    // One building on a lot; returns its json for the caller to extend.
    json& Building(const std::string& name, float cx, float cz, float w, float d, float h, const char* colour,
                   bool roofReachable) {
        Box(name, "building", cx, 0.5f * h, cz, w, h, d, colour, nullptr);
        buildings.push_back({{"name", name},
                             {"center", Vec(cx, 0.5f * h, cz)},
                             {"size", Vec(w, h, d)},
                             {"color", colour},
                             {"roofReachable", roofReachable}});
        return buildings.back();
    }

    // A low building whose roof is reached by an Up spot on the street side and left by a Down spot.
    void RoofAccess(const std::string& name, float cx, float cz, float w, float d, float h, float towardX,
                    float towardZ) {
        // The Up spot stands 1 m outside the wall and its target lies 1.5 m in from the roof's
        // edge. For a width of 20 facing -x, that is 11 m and 8.5 m from the centre. The Down spot
        // uses the same two points swapped.
        const float halfW = 0.5f * w, halfD = 0.5f * d;
        // Unit step from the building's centre toward the street it faces.
        const float ex = towardX * (halfW + 1.0f), ez = towardZ * (halfD + 1.0f);
        const float rx = towardX * (halfW - 1.5f), rz = towardZ * (halfD - 1.5f);
        MoveSpot(name + "_Up", "Up", cx + ex, 0.0f, cz + ez, cx + rx, h, cz + rz);
        MoveSpot(name + "_Down", "Down", cx + rx, h, cz + rz, cx + ex, 0.0f, cz + ez);
    }

    // Splits the block into two by two lots. A block 50 wide with a lot gap of 4 gives lots of 0.5
    // * (50 - 2 - 4) = 22, centred 12 and 38 from its low edge, which leaves the 1 m setback on
    // both sides.
    void OrdinaryBlock(int i, int j, const Interval& ix, const Interval& iz) {
        const float setback = 1.0f;
        const float lotW = 0.5f * (ix.size() - 2.0f * setback - s.lotGap);
        const float lotD = 0.5f * (iz.size() - 2.0f * setback - s.lotGap);
        for (int a = 0; a < 2; ++a) {
            for (int b = 0; b < 2; ++b) {
                const float lx = ix.lo + setback + 0.5f * lotW + static_cast<float>(a) * (lotW + s.lotGap);
                const float lz = iz.lo + setback + 0.5f * lotD + static_cast<float>(b) * (lotD + s.lotGap);
                // The order of draws is width, depth, low or tall, height, colour. A low building
                // skips the height draw, so adding, removing or moving a draw changes every
                // building after it. The factor stays at or below 1, so a building cannot outgrow
                // its lot.
                const float w = lotW * rng.Range(0.75f, 1.0f);
                const float d = lotD * rng.Range(0.75f, 1.0f);
                const bool low = rng.Unit() < s.lowRoofChance;
                const float h = low ? s.lowRoofHeight : std::round(rng.Range(s.minHeight, s.maxHeight));
                const char* colour = kBuildingColours[static_cast<size_t>(rng.Index(8))];
                const std::string name =
                    "B_" + std::to_string(i) + "_" + std::to_string(j) + "_" + std::to_string(a * 2 + b);
                // Lots sit at the block's corners: each faces outward toward its own corner streets.
                const float towardX = a == 0 ? -1.0f : 1.0f;
                Building(name, lx, lz, w, d, h, colour, low);
                if (low) {
                    // Access is on the x side only. The building is no wider than its lot and the
                    // setback is 1 m, so the Up spot does not pass the block's edge.
                    RoofAccess(name, lx, lz, w, d, h, towardX, 0.0f);
                }
            }
        }
    }

    void ReservedBlock(const Reserved& r, const Interval& ix, const Interval& iz) {
        const std::string kind = r.kind;
        const float cx = ix.mid(), cz = iz.mid();
        // The front of each reserved place faces the street on its low-z side.
        const float front = iz.lo - 0.5f * s.sidewalkWidth;
        if (kind == "Park") {
            Box("Park_Lawn", "park", cx, 0.015f, cz, ix.size(), 0.03f, iz.size(), r.colour, "Field");
            Spot("Park_Centre", "Park", cx, 0.0f, cz, 0.0f);
            return;
        }
        // Together with the 2 m shift along z this leaves 4 m free at each side, 7 m in front and
        // 3 m behind. A block from 0 to 50 in z gets a building from 7 to 47.
        const float w = ix.size() - 8.0f, d = iz.size() - 10.0f;
        const float h = kind == "Hospital" ? 18.0f : kind == "Home" ? 10.0f : 7.0f;
        Building(kind, cx, cz + 2.0f, w, d, h, r.colour, false)["place"] = kind;
        // The z of the building's front wall, from which the spots and the counter below are
        // measured toward the street.
        const float door = cz + 2.0f - 0.5f * d;
        if (kind == "Home") {
            // The bed and wardrobe stand in a porch in front of the house.
            Spot("Home_Bed", "Bed", cx - 4.0f, 0.0f, door - 1.5f, 180.0f);
            Spot("Home_Wardrobe", "Wardrobe", cx + 4.0f, 0.0f, door - 1.5f, 180.0f);
            Spot("PlayerStart", "PlayerStart", cx, 0.0f, front, 180.0f);
        } else if (kind == "Hospital") {
            Spot("Hospital_Entrance", "Hospital", cx, 0.0f, front, 180.0f);
        } else {
            // A street counter with the clerk's place behind it.
            Box(kind + "_Counter", "counter", cx, 0.55f, door - 2.0f, 4.0f, 1.1f, 0.8f, "#5A4632", nullptr);
            Spot(kind + "_Clerk", "ClerkPlace", cx, 0.0f, door - 1.0f, 180.0f);
            Spot(kind + "_Customer", kind.c_str(), cx, 0.0f, door - 3.2f, 0.0f);
        }
    }

    // The outer loop walks the columns along x and the inner one the rows along z. This order
    // fixes which random draws each ordinary block gets, and turning an ordinary block into a
    // reserved one shifts the draws of all later blocks.
    void Blocks() {
        const auto intervals = BlockIntervals(s);
        for (size_t i = 0; i < intervals.size(); ++i) {
            for (size_t j = 0; j < intervals.size(); ++j) {
                const Interval& ix = intervals[i];
                const Interval& iz = intervals[j];
                const Reserved* r = ReservedAt(static_cast<int>(i), static_cast<int>(j));
                blocks.push_back({{"i", i},
                                  {"j", j},
                                  {"min", Vec(ix.lo, 0.0f, iz.lo)},
                                  {"max", Vec(ix.hi, 0.0f, iz.hi)},
                                  {"kind", r ? r->kind : "Buildings"}});
                if (r) {
                    ReservedBlock(*r, ix, iz);
                } else {
                    OrdinaryBlock(static_cast<int>(i), static_cast<int>(j), ix, iz);
                }
            }
        }
    }
};

}  // namespace

json GenerateCity(const CitySettings& settings) {
    // The plain seed is the same stream PassRng gives for pass 0, so a later pass using that
    // number would repeat these draws.
    Builder b{settings, Rng(settings.seed)};
    // Centred half its thickness below zero, so the top is at y = 0, the level where buildings and
    // walls start.
    b.Box("Ground", "ground", 0.0f, -0.5f, 0.0f, 2.0f * settings.halfSize, 1.0f, 2.0f * settings.halfSize,
          "#6B7B5B", "Field");
    b.Streets();
    b.Walls();
    b.Blocks();
    json streets = json::array();
    for (float c : StreetCentres(settings)) {
        streets.push_back(Round(c));
    }
    json city = {
        {"version", kLayoutVersion},
        {"seed", settings.seed},
        {"halfSize", Round(settings.halfSize)},
        {"streetCentres", streets},
        {"roadWidth", Round(settings.roadWidth)},
        {"sidewalkWidth", Round(settings.sidewalkWidth)},
        {"boxes", b.boxes},
        {"buildings", b.buildings},
        {"blocks", b.blocks},
        {"spots", b.spots},
    };
    // These passes read what is already in the record, such as the PlayerStart spot, so they can
    // only run once the spots and street data are in place.
    AddWaypoints(settings, city);
    AddPlacements(settings, city);
    return city;
}

}  // namespace citygen
