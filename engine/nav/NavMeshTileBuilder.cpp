/*
 * Turns one square of the input into Detour tile data. The constructor does the shared work once:
 * it sizes the tile grid, marks triangles walkable by slope and stores flat bounds for each
 * triangle and solid. BuildTile then gathers what overlaps its bordered box, voxelises it, erodes
 * it by the agent radius, cuts it into regions and polygons, and packs those with the links. The
 * scratch objects belong to the call, while the stored bounds are matched to the input by index,
 * so the input must not change between construction and the last BuildTile.
 */
#include "engine/nav/NavMeshTileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/nav/NavMeshImpl.h"

namespace engine {

namespace {

// [SECTION] Recast scratch owned per tile

struct HeightfieldDeleter {
    // Recast objects come from its own rcAlloc functions, so they must go back through the
    // matching rcFree function rather than delete.
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

/// The settings in voxel units, for one tile.
rcConfig MakeConfig(const NavMeshBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so whole voxels do not promise the agent
    // more than the settings allow. With 0.1 m cells, a height of 1.75 becomes 18 and a climb of
    // 0.45 becomes 4.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
    cfg.maxSimplificationError = s.edgeMaxError;
    // Square metres become a cell count: 2 square metres at a cell size of 0.5 is 2 / 0.25 = 8
    // cells.
    cfg.minRegionArea = static_cast<int>(s.regionMinArea / (s.cellSize * s.cellSize));
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeArea / (s.cellSize * s.cellSize));
    cfg.maxVertsPerPoly = s.vertsPerPoly;
    cfg.tileSize = s.tileSize;
    cfg.borderSize = cfg.walkableRadius + 3;  // enough for erosion and outline tracing at tile seams
    // The grid holds the tile plus a border on both sides. A radius of 2 cells gives a border of
    // 5, so a 128-cell tile is voxelised as 138 by 138.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // The detail values stay in metres, unlike the cell counts above.
    cfg.detailSampleDist = s.detailSampleDistance;
    cfg.detailSampleMaxError = s.detailSampleMaxError;
    return cfg;
}

/// The links as the flat arrays Detour takes; user id = index in the input.
struct LinkArrays {
    // Six floats per link, start then end; the other arrays hold one entry per link, in the same
    // order.
    std::vector<float> verts;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> dirs;
    std::vector<unsigned int> ids;

    explicit LinkArrays(const std::vector<OffMeshLinkDef>& links) {
        for (std::size_t i = 0; i < links.size(); ++i) {
            const OffMeshLinkDef& l = links[i];
            verts.insert(verts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
            radii.push_back(l.radius);
            flags.push_back(NavMesh::Impl::kWalkFlag);
            areas.push_back(0);
            dirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
            ids.push_back(static_cast<unsigned int>(i));
        }
    }
};

// [SECTION] Voxel stages

/// True when (x, z) lies inside the convex footprint (either winding).
bool InsideFootprint(const std::array<Vector3, 4>& f, float x, float z) {
    // The cross product tells which side of each edge the point is on. Inside a convex outline the
    // signs agree, whichever way it winds; a point exactly on an edge gives zero and does not
    // count against it.
    bool anyPositive = false, anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector3& a = f[i];
        const Vector3& b = f[(i + 1) % 4];
        const float cross = (b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x);
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

/// Fills the columns of a solid volume whose cell centres lie in its footprint; the top is walkable.
bool RasteriseSolid(rcContext& ctx, const rcConfig& cfg, const NavMeshSolidVolume& solid, rcHeightfield& hf) {
    float minX = Mathf::Infinity, minZ = Mathf::Infinity, maxX = -Mathf::Infinity, maxZ = -Mathf::Infinity;
    for (const Vector3& c : solid.footprint) {
        minX = Mathf::Min(minX, c.x);
        minZ = Mathf::Min(minZ, c.z);
        maxX = Mathf::Max(maxX, c.x);
        maxZ = Mathf::Max(maxZ, c.z);
    }
    const float ics = 1.0f / cfg.cs;
    // Clamping to the grid keeps rcAddSpan within its columns. A solid wholly beside the grid ends
    // with its first cell past its last, so the loops below do nothing.
    const int x0 = Mathf::Max(0, Mathf::FloorToInt((minX - cfg.bmin[0]) * ics));
    const int x1 = Mathf::Min(cfg.width - 1, Mathf::FloorToInt((maxX - cfg.bmin[0]) * ics));
    const int z0 = Mathf::Max(0, Mathf::FloorToInt((minZ - cfg.bmin[2]) * ics));
    const int z1 = Mathf::Min(cfg.height - 1, Mathf::FloorToInt((maxZ - cfg.bmin[2]) * ics));
    const float ich = 1.0f / cfg.ch;
    // The top rounds up and the bottom rounds down, so the span covers the whole solid: heights
    // 0.05 to 0.25 above the floor at 0.1 m cells become 0 to 3. The cap keeps the value within
    // what a span can store.
    const int top =
        Mathf::Min(static_cast<int>(std::ceil((solid.maxY - cfg.bmin[1]) * ich)), RC_SPAN_MAX_HEIGHT);
    const int bottom = Mathf::Clamp(Mathf::FloorToInt((solid.minY - cfg.bmin[1]) * ich), 0, top);
    // A solid entirely below the tile's floor is skipped, which is no failure. Casting a negative
    // top to unsigned short would wrap it to a great height.
    if (top < 0) {
        return true;
    }
    for (int z = z0; z <= z1; ++z) {
        const float cz = cfg.bmin[2] + (static_cast<float>(z) + 0.5f) * cfg.cs;
        for (int x = x0; x <= x1; ++x) {
            const float cx = cfg.bmin[0] + (static_cast<float>(x) + 0.5f) * cfg.cs;
            // A column is filled on the strength of its centre alone, so cells that the footprint
            // only clips stay empty.
            if (!InsideFootprint(solid.footprint, cx, cz)) {
                continue;
            }
            // The last argument is the merge threshold: when spans join and their tops are within
            // the climb height, the walkable mark survives.
            if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(bottom),
                           static_cast<unsigned short>(top), RC_WALKABLE_AREA, cfg.walkableClimb)) {
                return false;
            }
        }
    }
    return true;
}

/// Rasterises the tile's triangles and solids and drops spans an agent cannot stand on.
bool Rasterise(rcContext& ctx, const rcConfig& cfg, bool filterLedges, const NavMeshInput& input,
               const std::vector<int>& tris, const std::vector<unsigned char>& areas,
               const std::vector<int>& solids, rcHeightfield& hf) {
    if (!rcCreateHeightfield(&ctx, hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return false;
    }
    const int nt = static_cast<int>(tris.size() / 3);
    const std::vector<float>& verts = input.vertices();
    // A tile touched only by solids has no triangles and skips this call.
    if (nt > 0 && !rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                                        areas.data(), nt, hf, cfg.walkableClimb)) {
        return false;
    }
    for (int solid : solids) {
        if (!RasteriseSolid(ctx, cfg, input.solids()[static_cast<std::size_t>(solid)], hf)) {
            return false;
        }
    }
    // The filters compare neighbouring and stacked spans, so they run once all geometry is in.
    // This one makes low obstacles walkable again and has to come first, or it would undo the
    // marks that the ledge filter removes.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, hf);
    if (filterLedges) {
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, hf);
    }
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, hf);
    return true;
}

// Gives each walkable cell a region id, which the outlines are then traced from. The border size
// is passed along so that border cells are kept out of the tile's own regions.
bool BuildRegions(rcContext& ctx, const rcConfig& cfg, NavMeshBuildSettings::Partition partition,
                  rcCompactHeightfield& chf) {
    switch (partition) {
        case NavMeshBuildSettings::Partition::Watershed:
            // Watershed grows regions from the distance field, so the field must be built first.
            return rcBuildDistanceField(&ctx, chf) &&
                   rcBuildRegions(&ctx, chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
        case NavMeshBuildSettings::Partition::Monotone:
            return rcBuildRegionsMonotone(&ctx, chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
        case NavMeshBuildSettings::Partition::Layers:
            // Layer regions take no merge size, so regionMergeArea has no effect with this
            // partition.
            return rcBuildLayerRegions(&ctx, chf, cfg.borderSize, cfg.minRegionArea);
    }
    // Reached only with a value outside the enum; BuildTile then reports the polygon step as
    // failed.
    return false;
}

/// Regions, outlines, polygons and height detail.
bool Polygonise(rcContext& ctx, const rcConfig& cfg, NavMeshBuildSettings::Partition partition,
                rcCompactHeightfield& chf, rcPolyMesh& pmesh, rcPolyMeshDetail& dmesh) {
    if (!BuildRegions(ctx, cfg, partition, chf)) {
        return false;
    }
    std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        return false;
    }
    // No outline is left, for instance when erosion consumed the whole floor. This counts as
    // success with an empty mesh, which BuildTile turns into a tile without data.
    if (cset->nconts == 0) {
        return true;
    }
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, pmesh)) {
        return false;
    }
    return rcBuildPolyMeshDetail(&ctx, pmesh, chf, cfg.detailSampleDist, cfg.detailSampleMaxError, dmesh);
}

/// Packs the polygons (all walkable, area 0) and the tile's links into Detour tile data.
unsigned char* Pack(const rcConfig& cfg, const NavMeshBuildSettings& s, const LinkArrays& links, int tx,
                    int tz, rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh, int& dataSize) {
    std::vector<unsigned short> flags(static_cast<std::size_t>(pmesh.npolys), NavMesh::Impl::kWalkFlag);
    // Replaces Recast's area marks with 0, the area the links use too, so ground and links share
    // one area type.
    for (int i = 0; i < pmesh.npolys; ++i) {
        pmesh.areas[i] = 0;
    }
    dtNavMeshCreateParams p{};
    p.verts = pmesh.verts;
    p.vertCount = pmesh.nverts;
    p.polys = pmesh.polys;
    p.polyAreas = pmesh.areas;
    p.polyFlags = flags.data();
    p.polyCount = pmesh.npolys;
    p.nvp = pmesh.nvp;
    p.detailMeshes = dmesh.meshes;
    p.detailVerts = dmesh.verts;
    p.detailVertsCount = dmesh.nverts;
    p.detailTris = dmesh.tris;
    p.detailTriCount = dmesh.ntris;
    p.offMeshConVerts = links.verts.data();
    p.offMeshConRad = links.radii.data();
    p.offMeshConFlags = links.flags.data();
    p.offMeshConAreas = links.areas.data();
    p.offMeshConDir = links.dirs.data();
    p.offMeshConUserID = links.ids.data();
    p.offMeshConCount = static_cast<int>(links.radii.size());
    // Detour takes the agent's size in metres here, not the rounded voxel counts in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    p.tileX = tx;
    p.tileY = tz;
    p.tileLayer = 0;
    // The polygon mesh's box already has the border taken off, so it is the tile's own square;
    // cfg.bmin and cfg.bmax would still include the border.
    rcVcopy(p.bmin, pmesh.bmin);
    rcVcopy(p.bmax, pmesh.bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    // Detour refuses, among other things, more corners per polygon than it was built for or too
    // many vertices for 16-bit indices.
    if (!dtCreateNavMeshData(&p, &data, &dataSize)) {
        return nullptr;
    }
    return data;
}

}  // namespace

// [SECTION] NavMeshTileBuilder

NavMeshTileBuilder::NavMeshTileBuilder(const NavMeshInput& input, const NavMeshBuildSettings& settings,
                                       const Vector3& origin, const Vector3& top)
    : input_(input), settings_(settings), origin_(origin), top_(top) {
    tileWorld_ = static_cast<float>(settings.tileSize) * settings.cellSize;
    // Rounds up so that a partly covered last tile is still built: 60 m of ground with 25.6 m
    // tiles gives 3. Flat or empty extents still give one tile.
    tilesX_ = Mathf::Max(1, Mathf::CeilToInt((top.x - origin.x) / tileWorld_));
    tilesZ_ = Mathf::Max(1, Mathf::CeilToInt((top.z - origin.z) / tileWorld_));
    const std::vector<float>& v = input.vertices();
    const std::vector<int>& idx = input.indices();
    // A slope limit becomes a lower limit on the normal's y: 45 degrees gives about 0.707.
    const float minUp = std::cos(settings.agentMaxSlope * Mathf::Deg2Rad);
    const int nt = input.triangleCount();
    triangleBounds_.resize(static_cast<std::size_t>(nt));
    walkable_.resize(static_cast<std::size_t>(nt));
    for (int t = 0; t < nt; ++t) {
        const auto corner = [&](std::size_t k) {
            return &v[static_cast<std::size_t>(idx[static_cast<std::size_t>(t) * 3 + k]) * 3];
        };
        const float* a = corner(0);
        const float* b = corner(1);
        const float* c = corner(2);
        // Only x and z are kept, because tiles divide the world in those directions and each
        // covers the full height.
        triangleBounds_[static_cast<std::size_t>(t)] = {
            Mathf::Min(a[0], Mathf::Min(b[0], c[0])), Mathf::Min(a[2], Mathf::Min(b[2], c[2])),
            Mathf::Max(a[0], Mathf::Max(b[0], c[0])), Mathf::Max(a[2], Mathf::Max(b[2], c[2]))};
        // Either face may be the floor: walkable when the unsigned normal is steep enough upwards.
        const Vector3 n = Vector3::Cross(Vector3{b[0] - a[0], b[1] - a[1], b[2] - a[2]},
                                         Vector3{c[0] - a[0], c[1] - a[1], c[2] - a[2]})
                              .normalized();
        // A floor wound the other way has y = -1 and still passes. Steeper triangles are marked
        // rather than dropped, so a wall is voxelised and blocks the agent.
        walkable_[static_cast<std::size_t>(t)] = Mathf::Abs(n.y) >= minUp ? RC_WALKABLE_AREA : RC_NULL_AREA;
    }
    for (const NavMeshSolidVolume& solid : input.solids()) {
        // Starts inside out, so the first corner sets all four sides.
        FlatBounds b{Mathf::Infinity, Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};
        for (const Vector3& c : solid.footprint) {
            b = {Mathf::Min(b.minX, c.x), Mathf::Min(b.minZ, c.z), Mathf::Max(b.maxX, c.x),
                 Mathf::Max(b.maxZ, c.z)};
        }
        solidBounds_.push_back(b);
    }
}

void NavMeshTileBuilder::Collect(const float bmin[3], const float bmax[3], std::vector<int>& tris,
                                 std::vector<unsigned char>& areas, std::vector<int>& solids) const {
    auto overlaps = [&](const FlatBounds& b) {
        // Touching counts as overlapping. The box passed in includes the border, so geometry near
        // a seam is gathered by the tiles on both sides.
        return b.maxX >= bmin[0] && b.minX <= bmax[0] && b.maxZ >= bmin[2] && b.minZ <= bmax[2];
    };
    const std::vector<int>& idx = input_.indices();
    for (std::size_t t = 0; t < triangleBounds_.size(); ++t) {
        if (!overlaps(triangleBounds_[t])) {
            continue;
        }
        // The indices still refer to the input's full vertex array, which is why Rasterise passes
        // that whole array on.
        tris.insert(tris.end(), {idx[t * 3], idx[t * 3 + 1], idx[t * 3 + 2]});
        areas.push_back(walkable_[t]);
    }
    for (std::size_t s = 0; s < solidBounds_.size(); ++s) {
        if (overlaps(solidBounds_[s])) {
            solids.push_back(static_cast<int>(s));
        }
    }
}

unsigned char* NavMeshTileBuilder::BuildTile(int tx, int tz, int& dataSize, const char*& failure) const {
    // Both outputs are reset first, so a null result with a null failure means an empty tile and
    // not an error.
    dataSize = 0;
    failure = nullptr;
    // Logging and timers are off, and each call has its own context, so workers share none.
    rcContext ctx(false);
    rcConfig cfg = MakeConfig(settings_);
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The box is the tile's square widened by the border on each side. With 25.6 m tiles, a 1 m
    // border and origin 0, tile 1 spans 24.6 to 52.2, which is 27.6 m or 138 cells of 0.2 m.
    cfg.bmin[0] = origin_.x + static_cast<float>(tx) * tileWorld_ - border;
    cfg.bmin[1] = origin_.y;
    cfg.bmin[2] = origin_.z + static_cast<float>(tz) * tileWorld_ - border;
    cfg.bmax[0] = origin_.x + static_cast<float>(tx + 1) * tileWorld_ + border;
    cfg.bmax[1] = top_.y;
    cfg.bmax[2] = origin_.z + static_cast<float>(tz + 1) * tileWorld_ + border;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<int> solids;
    Collect(cfg.bmin, cfg.bmax, tris, areas, solids);
    // Links alone do not make a tile, since their ends need polygons to join.
    if (tris.empty() && solids.empty()) {
        return nullptr;
    }

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> hf(rcAllocHeightfield());
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    if (!hf || !chf || !pmesh || !dmesh) {
        failure = "out of memory";
        return nullptr;
    }
    if (!Rasterise(ctx, cfg, settings_.filterLedges, input_, tris, areas, solids, *hf) ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
        failure = "voxelising failed";
        return nullptr;
    }
    // The compact heightfield no longer needs the spans, so their memory is released before the
    // remaining stages allocate theirs.
    hf.reset();
    // Must run before regions are cut: outlines are traced around the shrunken area, which is how
    // the mesh keeps the agent's radius from walls.
    rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
    if (!Polygonise(ctx, cfg, settings_.partition, *chf, *pmesh, *dmesh)) {
        failure = "polygonising failed";
        return nullptr;
    }
    if (pmesh->npolys == 0) {
        return nullptr;
    }
    // Each tile is offered the full list of links, and Detour stores those that start inside it.
    // Passing the full list keeps the user ids equal to the input indices in every tile.
    const LinkArrays links(input_.links());
    unsigned char* data = Pack(cfg, settings_, links, tx, tz, *pmesh, *dmesh, dataSize);
    if (!data) {
        failure = "packing failed";
    }
    return data;
}

}  // namespace engine
