#pragma once
// The city generator: a deterministic layout of the 400 m × 400 m play city, written as
// assets/City/City.json. The same seed always gives the same file, byte for byte.
//
// Layout: seven streets each way on a 50 m grid (centre lines at -150 .. 150), each a 10 m road with
// 3 m sidewalks; the blocks between them hold buildings on lots; a wall closes the city at ±200 m.
// Some low buildings have reachable roofs, with an "Up" spot at their foot and a "Down" spot on top.
// A few blocks are reserved for the places the game needs (home, hospital, shops).

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace citygen {

struct CitySettings {
    std::uint32_t seed = 20261222;
    float halfSize = 200.0f;     // metres from the centre to the city wall
    float blockPitch = 50.0f;    // metres between street centre lines
    int streetsPerAxis = 7;      // centre lines at -150, -100, ..., 150
    float roadWidth = 10.0f;     // two lanes each way of 2.5 m
    float sidewalkWidth = 3.0f;
    float lotGap = 3.0f;         // alley between buildings on one block
    float minHeight = 8.0f, maxHeight = 42.0f;  // ordinary buildings
    float lowRoofHeight = 5.0f;  // reachable roofs
    float lowRoofChance = 0.2f;  // share of ordinary lots that get a reachable roof
};

nlohmann::json GenerateCity(const CitySettings& settings);

}  // namespace citygen
