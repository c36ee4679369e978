// libFuzzer harness for the navigation bake loader: each input is a whole .navmesh file handed to
// engine::NavMesh::Load, which must refuse a damaged bake (false and a warning) or load a usable mesh,
// never crash or hang. The file's closing checksum is sealed again over the mutated bytes first, as a
// crafted file would be, so the damage reaches the header and tile checks behind it. A loaded mesh is
// queried inside each of its first tiles (a path across the tile, a ray, the nearest point above it),
// as walkers would, so that accepted tiles are walked too.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshImpl.h"
#include "tools/fuzz/FuzzScratch.h"

namespace {

/// Overwrites the last 8 bytes with the bake's checksum (FNV-1a 64 over everything before them).
void Reseal(std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    if (bytes.size() < sizeof h) {
        return;
    }
    const std::size_t body = bytes.size() - sizeof h;
    for (std::size_t i = 0; i < body; ++i) {
        h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    }
    std::memcpy(bytes.data() + body, &h, sizeof h);
}

/// Queries across the tile's bounds as the game's walkers would: a path and a ray across it, and the
/// nearest point to a few spots in it (small searches, so the polygon tree's skips are taken too).
void WalkTile(const engine::NavMesh& mesh, const dtMeshHeader& tile) {
    const engine::Vector3 low{tile.bmin[0], tile.bmin[1], tile.bmin[2]};
    const engine::Vector3 high{tile.bmax[0], tile.bmax[1], tile.bmax[2]};
    const engine::Vector3 middle = (low + high) * 0.5f;
    engine::NavMeshPath path;
    mesh.CalculatePath(low, high, path);
    engine::NavMeshHit hit;
    mesh.Raycast(middle, {high.x, middle.y, low.z}, hit);
    for (float u : {0.2f, 0.5f, 0.8f}) {
        for (float v : {0.2f, 0.5f, 0.8f}) {
            const engine::Vector3 spot{low.x + (high.x - low.x) * u, middle.y, low.z + (high.z - low.z) * v};
            mesh.SamplePosition(spot, 0.3f, hit);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchAssets scratch;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Reseal(bytes);
    const auto file = scratch.Write("Fuzz.navmesh", bytes);
    engine::NavMesh mesh;
    if (!mesh.Load(file)) {
        return 0;
    }
    const dtNavMesh& detour = *mesh.impl().mesh;
    for (int i = 0, walked = 0; i < detour.getMaxTiles() && walked < 4; ++i) {
        if (const dtMeshTile* tile = detour.getTile(i); tile->header) {
            WalkTile(mesh, *tile->header);
            ++walked;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderr(false);
    return 0;
}
