#pragma once
// CityLights: the night lights of the play city, built from its layout: a street lamp (a pole, and a
// head that glows with a point light) every lampSpacing metres along both sidewalks of every street,
// one NightLight per sidewalk; and rows of lit windows (glowing strips, one per floor and face, lit
// by a fixed draw per building) on every building, one NightLight per building. The heads, lights
// and windows are what the NightLights switch; poles stand by day too.
//
// The values come from the data asset "Tunables/CityLights" (assets/Tunables/CityLights.json):
//
//   { "lampSpacing": 25, "lampHeight": 5, "lampInset": 1.0, "lampRange": 13, "lampIntensity": 1.6,
//     "lampColor": [1, 0.82, 0.55], "lampGlow": 2.5, "floorHeight": 3.5, "maxFloors": 3,
//     "windowHeight": 1.2, "windowWidthShare": 0.6, "windowLitShare": 0.55,
//     "windowColor": [1, 0.88, 0.6], "windowGlow": 1.6 }
//
// Every field is required; values out of their range are refused with the file and the field.

#include "engine/core/JsonReader.h"
#include "engine/math/Color.h"

namespace game {

struct CityLayout;

struct CityLights {
    float lampSpacing = 25.0f;   ///< metres between lamps along a sidewalk (> 0)
    float lampHeight = 5.0f;     ///< height of a lamp head, metres (> 0)
    float lampInset = 1.0f;      ///< from the sidewalk's outer edge toward the road, metres (>= 0)
    float lampRange = 13.0f;     ///< reach of a lamp's point light, metres (> 0)
    float lampIntensity = 1.6f;  ///< point light intensity (> 0)
    engine::Color lampColor{1.0f, 0.82f, 0.55f, 1.0f};
    float lampGlow = 2.5f;          ///< emission intensity of a lamp head (> 0)
    float floorHeight = 3.5f;       ///< metres per building floor (> 0)
    int maxFloors = 3;              ///< lit floors per building at most (>= 1)
    float windowHeight = 1.2f;      ///< metres (> 0, below floorHeight)
    float windowWidthShare = 0.6f;  ///< share of a face's width the strip covers (0 .. 1]
    float windowLitShare = 0.55f;   ///< share of strips lit at night (0 .. 1)
    engine::Color windowColor{1.0f, 0.88f, 0.6f, 1.0f};
    float windowGlow = 1.6f;  ///< emission intensity of a lit strip (> 0)

    void Read(const engine::JsonReader& r);

    /// Builds the lamps and windows of `city` into the current scene, unlit (the clock switches
    /// them). A missing or malformed asset is logged and the city stays without night lights.
    static void Build(const CityLayout& city);
};

}  // namespace game
