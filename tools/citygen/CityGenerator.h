#pragma once
// The city generator: a deterministic layout of the 400 m × 400 m play city, written as
// assets/City/City.json. The same seed always gives the same file, byte for byte.
//
// Layout: seven streets each way on a 50 m grid (centre lines at -150 .. 150), each a 10 m road with
// 3 m sidewalks; the blocks between them hold buildings on lots; a wall closes the city at ±200 m.
// Some low buildings have reachable roofs, with an "Up" spot at their foot and a "Down" spot on top.
// A few blocks are reserved for the places the game needs (home, hospital, shops).
// Then the people and cars: the directed character waypoint network on the sidewalks and into the
// park, the directed car waypoint network on the lanes (right-hand traffic), parked-car spots along
// the curbs, still points, crate spots, the wild items' area and the mission points.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace citygen {

/// Raised whenever the layout's fields change meaning; baked data made from the layout records it.
constexpr int kLayoutVersion = 2;

struct CitySettings {
    std::uint32_t seed = 20261222;
    float halfSize = 200.0f;   // metres from the centre to the city wall
    float blockPitch = 50.0f;  // metres between street centre lines
    int streetsPerAxis = 7;    // centre lines at -150, -100, ..., 150
    float roadWidth = 10.0f;   // two lanes each way of 2.5 m
    float sidewalkWidth = 3.0f;
    float lotGap = 3.0f;                        // alley between buildings on one block
    float minHeight = 8.0f, maxHeight = 42.0f;  // ordinary buildings
    float lowRoofHeight = 5.0f;                 // reachable roofs
    float lowRoofChance = 0.2f;                 // share of ordinary lots that get a reachable roof
    float laneOffset = 1.5f;          // traffic lane centre from the road centre line, metres (right-hand)
    float parkOffset = 3.9f;          // parked-car centre from the road centre line, metres (by the curb)
    float parkedCarChance = 0.35f;    // share of curb stretches between junctions with a parked car
    float startClearance = 8.0f;      // metres around the player's start free of populating waypoints
    float startCarClearance = 60.0f;  // metres around the player's start with no parked car and no
                                      // waypoint that starts traffic
};

nlohmann::json GenerateCity(const CitySettings& settings);

}  // namespace citygen
