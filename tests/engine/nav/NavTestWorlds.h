#pragma once
// Small box worlds for the navigation tests.

#include "engine/nav/NavMeshInput.h"

namespace nav_test {

using engine::Bounds;
using engine::NavMeshInput;
using engine::OffMeshLinkDef;
using engine::Vector3;

/// A 20 m × 20 m floor (top at y = 0) across the middle of which runs a 12 m wall (x -6..6,
/// z -0.25..0.25, 2 m high), leaving 4 m passages at both ends.
inline NavMeshInput WallWorld() {
    NavMeshInput input;
    input.AddBox(Bounds::FromMinMax({-10.0f, -1.0f, -10.0f}, {10.0f, 0.0f, 10.0f}));
    input.AddBox(Bounds::FromMinMax({-6.0f, 0.0f, -0.25f}, {6.0f, 2.0f, 0.25f}));
    return input;
}

/// Two 9 m × 8 m platforms (x -10..-1 and 1..10, top at y = 0) with a 2 m gap between them and nothing
/// below; with `link`, an off-mesh link crosses the gap from (-1.6, 0, 0) to (1.6, 0, 0).
inline NavMeshInput GapWorld(bool link) {
    NavMeshInput input;
    input.AddBox(Bounds::FromMinMax({-10.0f, -1.0f, -4.0f}, {-1.0f, 0.0f, 4.0f}));
    input.AddBox(Bounds::FromMinMax({1.0f, -1.0f, -4.0f}, {10.0f, 0.0f, 4.0f}));
    if (link) {
        input.AddOffMeshLink(OffMeshLinkDef{{-1.6f, 0.0f, 0.0f}, {1.6f, 0.0f, 0.0f}, 0.5f, true});
    }
    return input;
}

}  // namespace nav_test
