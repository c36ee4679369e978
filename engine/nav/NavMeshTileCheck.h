#pragma once
// CheckTileData: whether a tile's bytes, as read from a bake, are safe to hand to Detour. Detour trusts
// a tile's header: its counts place every array, and polygons, links, detail triangles, tree nodes and
// off-mesh connections index each other without bounds checks, so damaged bytes would be read out of
// bounds at load or at the first query. Its nearest-point search also takes the closest of a polygon's
// detail edges unchecked, so a polygon without triangles, or corners so far away (or not numbers)
// that no distance to them is below the largest float, leaves it reading through a null pointer.

#include <string>

struct dtNavMeshParams;

namespace engine {

/// Empty when the tile is sound: Detour's magic and version, counts >= 0 whose arrays fill exactly
/// `size` bytes, room for links, at most `params.maxPolys` polygons (the mesh's reference bits), every
/// polygon corner, neighbour, detail mesh and triangle, tree node and off-mesh connection inside its
/// arrays, a triangle or more for each ground polygon, and the tile's box its cell of the mesh's grid
/// with every corner inside it. Else what is wrong.
std::string CheckTileData(const unsigned char* data, int size, const dtNavMeshParams& params);

}  // namespace engine
