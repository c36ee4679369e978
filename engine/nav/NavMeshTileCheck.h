#pragma once
// CheckTileData: whether a tile's bytes, as read from a bake, are safe to hand to Detour. Detour trusts
// a tile's header: its counts place every array, and polygons index vertices and detail meshes without
// bounds checks, so damaged bytes would be read out of bounds at load or at the first query.

#include <string>

namespace engine {

/// Empty when the tile is sound: Detour's magic and version, counts >= 0 whose arrays fit in `size`
/// bytes, polygons whose vertices and detail ranges lie inside their arrays. Else what is wrong.
std::string CheckTileData(const unsigned char* data, int size);

}  // namespace engine
