#pragma once
// Shared pieces of the city generator's passes: the portable random source, number formatting and
// the street grid's geometry. Internal to tools/citygen.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/citygen/CityGenerator.h"

namespace citygen {

/// SplitMix64: a small generator whose output is the same on every platform and compiler.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Index(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

  private:
    std::uint64_t state_;
};

/// Each pass draws from its own stream, so adding content to one pass leaves the others' output
/// (and the buildings) exactly as they were.
inline Rng PassRng(const CitySettings& s, std::uint64_t pass) {
    return Rng(static_cast<std::uint64_t>(s.seed) ^ (pass * 0xD1B54A32D192ED03ull));
}

/// Centimetre precision keeps the file stable and readable.
inline double Round(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}
inline nlohmann::json Vec(float x, float y, float z) {
    return nlohmann::json::array({Round(x), Round(y), Round(z)});
}

struct Interval {
    float lo, hi;
    float mid() const { return 0.5f * (lo + hi); }
    float size() const { return hi - lo; }
};

/// Street centre lines along one axis (the same on x and z), west/south first.
std::vector<float> StreetCentres(const CitySettings& s);
/// The blocks' extents along one axis: between the wall and the first street, between streets, and
/// between the last street and the wall.
std::vector<Interval> BlockIntervals(const CitySettings& s);
/// Half width of a street corridor: the road and one sidewalk, from the centre line (metres).
inline float Corridor(const CitySettings& s) {
    return 0.5f * s.roadWidth + s.sidewalkWidth;
}
/// Offset of the sidewalks' centre lines from the street centre line (metres).
inline float WalkOffset(const CitySettings& s) {
    return 0.5f * s.roadWidth + 0.5f * s.sidewalkWidth;
}
/// How far inside the wall the sidewalks and lanes are used (metres from the centre).
inline float UsableHalf(const CitySettings& s) {
    return s.halfSize - 2.5f;
}

// The later passes read what the streets-and-blocks pass wrote into the city record.
/// Where the player starts (the "PlayerStart" spot), on the ground plane.
struct GroundPoint {
    float x = 0.0f, z = 0.0f;
    float DistanceTo(float px, float pz) const { return std::hypot(px - x, pz - z); }
};
inline GroundPoint PlayerStart(const nlohmann::json& city) {
    for (const nlohmann::json& spot : city["spots"]) {
        if (spot["kind"] == "PlayerStart") {
            return {spot["position"][0].get<float>(), spot["position"][2].get<float>()};
        }
    }
    return {};
}
/// Adds "charaWaypoints" and "carWaypoints".
void AddWaypoints(const CitySettings& s, nlohmann::json& city);
/// Adds "parkedCars", "props", "stillPoints", "cratePoints", "wildItems" and "missionPoints".
void AddPlacements(const CitySettings& s, nlohmann::json& city);

}  // namespace citygen
