#pragma once
// CheckTileData: whether a tile's bytes, as read from a bake, are safe to hand to Detour. Detour trusts
// a tile's header: its counts place every array, and polygons, links, detail triangles, tree nodes and
// off-mesh connections index each other without bounds checks, so damaged bytes would be read out of
// bounds at load or at the first query.

#include <string>

namespace engine {

/// Empty when the tile is sound: Detour's magic and version, counts >= 0 whose arrays fill exactly
/// `size` bytes, at most `maxPolys` polygons (the mesh's reference bits), and every polygon corner,
/// neighbour, detail mesh and triangle, tree leaf and off-mesh connection inside its arrays. Else
/// what is wrong.
std::string CheckTileData(const unsigned char* data, int size, int maxPolys);

}  // namespace engine
