#pragma once
// CheckNavMeshTile: whether a baked Detour tile is safe to hand to dtNavMesh::addTile. Detour trusts a
// tile's header counts and indices (it reads polygons, links and detail triangles where they say), so
// a damaged bake would read outside the tile. Internal to engine/nav.

#include <DetourNavMesh.h>

#include <string>

namespace engine {

/// Empty when the `size` bytes at `data` are a whole tile of a mesh with `params`: the header counts
/// add up to the size, and every polygon, neighbour, detail, tree and link index points inside the
/// tile. Otherwise what is wrong.
std::string CheckNavMeshTile(const dtNavMeshParams& params, const unsigned char* data, int size);

}  // namespace engine
