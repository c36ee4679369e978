#pragma once
// MPP: one mission placement, the base of the placement records kept in MD_Act's lists. Where the
// object goes: an offset from the mission point's `act` transform, or an index into its `objPlaces`
// (MD_Act::placeObjByTransform chooses which).
//
//   {"pos": [0, 0, 12]}   or   {"posIndex": 2}

#include "engine/core/JsonReader.h"
#include "engine/math/Vector3.h"

namespace game {

struct MPP {
    /// Offset from the mission point's `act` transform, in its own axes, metres.
    engine::Vector3 pos = engine::Vector3::zero;
    /// Index into the mission point's objPlaces (>= 0).
    int posIndex = 0;

    /// Both fields are optional; a negative posIndex is refused.
    void Read(const engine::JsonReader& r);
};

}  // namespace game
