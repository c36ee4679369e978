#pragma once
// NavMeshTileBuilder: voxelises one tile of a NavMeshInput into Detour tile data. Made once per build
// on the main thread (it sorts out which triangles are walkable); BuildTile is then called from any
// number of worker threads at once, since it only reads the shared state.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshInput.h"

namespace engine {

class NavMeshTileBuilder {
  public:
    /// `input` and `settings` must outlive the builder. Tiles start at `origin` (x/z) and cover the
    /// heights `origin.y`..`top.y`.
    NavMeshTileBuilder(const NavMeshInput& input, const NavMeshBuildSettings& settings, const Vector3& origin,
                       const Vector3& top);

    /// Tile edge in metres.
    float tileWorldSize() const { return tileWorld_; }
    int tilesX() const { return tilesX_; }
    int tilesZ() const { return tilesZ_; }

    /// Builds tile (tx, tz). Returns Detour tile data allocated with dtAlloc (hand it to
    /// dtNavMesh::addTile with DT_TILE_FREE_DATA, or dtFree it), and its size; null for a tile with
    /// no walkable polygon, or when a build step fails: then `failure` names the step (the caller
    /// logs it, from the main thread).
    unsigned char* BuildTile(int tx, int tz, int& dataSize, const char*& failure) const;

  private:
    struct FlatBounds {
        float minX, minZ, maxX, maxZ;
    };

    /// The triangles (with their areas) and solids whose x/z bounds overlap the box.
    void Collect(const float bmin[3], const float bmax[3], std::vector<int>& tris,
                 std::vector<unsigned char>& areas, std::vector<int>& solids) const;

    const NavMeshInput& input_;
    const NavMeshBuildSettings& settings_;
    Vector3 origin_;
    Vector3 top_;
    float tileWorld_ = 0.0f;
    int tilesX_ = 0;
    int tilesZ_ = 0;
    std::vector<FlatBounds> triangleBounds_;
    std::vector<FlatBounds> solidBounds_;
    std::vector<unsigned char> walkable_;  // per triangle: RC_WALKABLE_AREA or RC_NULL_AREA
};

}  // namespace engine
