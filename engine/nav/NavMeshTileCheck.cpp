#include "engine/nav/NavMeshTileCheck.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

constexpr std::int64_t Align4(std::int64_t bytes) {
    return (bytes + 3) & ~std::int64_t{3};
}

/// The tile's sections, laid out one after another as dtNavMesh::addTile reads them.
struct TileView {
    const dtMeshHeader* header = nullptr;
    const float* verts = nullptr;
    const dtPoly* polys = nullptr;
    const dtPolyDetail* details = nullptr;
    const float* detailVerts = nullptr;
    const unsigned char* detailTris = nullptr;
    const dtBVNode* nodes = nullptr;
    const dtOffMeshConnection* cons = nullptr;
};

/// Checks the counts against the size (each count first bounded by the size, so no product overflows)
/// and fills the section pointers.
std::string Layout(const unsigned char* data, int size, TileView& view) {
    const auto* h = reinterpret_cast<const dtMeshHeader*>(data);
    const int counts[] = {h->vertCount,       h->polyCount,      h->maxLinkCount, h->detailMeshCount,
                          h->detailVertCount, h->detailTriCount, h->bvNodeCount,  h->offMeshConCount};
    for (int count : counts) {
        if (count < 0 || count > size) {
            return "tile counts do not fit its size";
        }
    }
    // Detour threads its free list through the links and takes the first one unchecked: a tile without
    // room for links would take its links from the sections behind.
    if (h->maxLinkCount < 1) {
        return "tile without room for links";
    }
    if (h->offMeshBase < 0 || h->offMeshBase > h->polyCount) {
        return "tile off-mesh base out of range";
    }
    std::int64_t at = Align4(sizeof(dtMeshHeader));
    auto section = [&](std::size_t itemBytes, int count) {
        const std::int64_t start = at;
        at += Align4(static_cast<std::int64_t>(itemBytes) * count);
        return data + start;
    };
    view.verts = reinterpret_cast<const float*>(section(sizeof(float) * 3, h->vertCount));
    view.polys = reinterpret_cast<const dtPoly*>(section(sizeof(dtPoly), h->polyCount));
    section(sizeof(dtLink), h->maxLinkCount);
    view.details = reinterpret_cast<const dtPolyDetail*>(section(sizeof(dtPolyDetail), h->detailMeshCount));
    view.detailVerts = reinterpret_cast<const float*>(section(sizeof(float) * 3, h->detailVertCount));
    view.detailTris = section(4, h->detailTriCount);
    view.nodes = reinterpret_cast<const dtBVNode*>(section(sizeof(dtBVNode), h->bvNodeCount));
    view.cons = reinterpret_cast<const dtOffMeshConnection*>(
        section(sizeof(dtOffMeshConnection), h->offMeshConCount));
    if (at != size) {
        return "tile counts do not fit its size";
    }
    view.header = h;
    return {};
}

std::string CheckPolygon(const TileView& view, int index) {
    const dtMeshHeader& h = *view.header;
    const dtPoly& poly = view.polys[index];
    const bool offMesh = poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
    if (poly.getType() != DT_POLYTYPE_GROUND && !offMesh) {
        return "polygon of unknown type";
    }
    if (offMesh ? poly.vertCount != 2 : (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)) {
        return "polygon corner count out of range";
    }
    for (int j = 0; j < poly.vertCount; ++j) {
        if (poly.verts[j] >= h.vertCount) {
            return "polygon corner out of range";
        }
        const unsigned short nei = poly.neis[j];
        if (nei != 0 && (nei & DT_EXT_LINK) == 0 && nei - 1 >= h.polyCount) {
            return "polygon neighbour out of range";
        }
    }
    if (offMesh) {
        return {};
    }
    if (index >= h.detailMeshCount) {
        return "polygon without detail mesh";
    }
    const dtPolyDetail& detail = view.details[index];
    if (detail.triCount == 0) {
        return "polygon without detail triangles";
    }
    if (std::int64_t{detail.vertBase} + detail.vertCount > h.detailVertCount ||
        std::int64_t{detail.triBase} + detail.triCount > h.detailTriCount) {
        return "detail mesh out of range";
    }
    const int corners = poly.vertCount + detail.vertCount;
    for (int t = 0; t < detail.triCount; ++t) {
        const unsigned char* tri = view.detailTris + (static_cast<std::size_t>(detail.triBase) + t) * 4;
        if (tri[0] >= corners || tri[1] >= corners || tri[2] >= corners) {
            return "detail triangle corner out of range";
        }
    }
    return {};
}

/// The tile's box is its cell of the mesh's grid (as the builder cuts it; a hundredth of a tile off at
/// most), and every corner and detail corner lies inside the box (a thousandth of a tile off at most).
std::string CheckPlace(const TileView& view, const dtNavMeshParams& params) {
    const dtMeshHeader& h = *view.header;
    for (int k = 0; k < 3; ++k) {
        if (!std::isfinite(h.bmin[k]) || !std::isfinite(h.bmax[k]) || h.bmin[k] > h.bmax[k]) {
            return "tile box not a box";
        }
    }
    // In doubles: a damaged tile coordinate times the tile width must not overflow.
    auto off = [](float value, double expected) { return std::abs(static_cast<double>(value) - expected); };
    const double width = static_cast<double>(params.tileWidth);
    const double depth = static_cast<double>(params.tileHeight);
    const double cellX = static_cast<double>(params.orig[0]) + width * h.x;
    const double cellZ = static_cast<double>(params.orig[2]) + depth * h.y;
    const double slack = 0.01 * width;
    if (off(h.bmin[0], cellX) > slack || off(h.bmax[0], cellX + width) > slack ||
        off(h.bmin[2], cellZ) > slack || off(h.bmax[2], cellZ + depth) > slack) {
        return "tile box not its cell of the mesh";
    }
    const float margin = 0.001f * params.tileWidth;
    auto inside = [&](const float* v) {
        for (int k = 0; k < 3; ++k) {
            if (!(v[k] >= h.bmin[k] - margin && v[k] <= h.bmax[k] + margin)) {  // also false for NaN
                return false;
            }
        }
        return true;
    };
    for (int i = 0; i < h.vertCount; ++i) {
        if (!inside(view.verts + 3 * i)) {
            return "polygon corner outside the tile";
        }
    }
    for (int i = 0; i < h.detailVertCount; ++i) {
        if (!inside(view.detailVerts + 3 * i)) {
            return "detail corner outside the tile";
        }
    }
    return {};
}

}  // namespace

std::string CheckTileData(const unsigned char* data, int size, const dtNavMeshParams& params) {
    if (size < static_cast<int>(sizeof(dtMeshHeader))) {
        return "tile shorter than its header";
    }
    TileView view;
    if (auto why = Layout(data, size, view); !why.empty()) {
        return why;
    }
    const dtMeshHeader& h = *view.header;
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) {
        return "not a tile of this navigation library";
    }
    if (h.polyCount > params.maxPolys) {
        return "more polygons than the mesh allows per tile";
    }
    if (auto why = CheckPlace(view, params); !why.empty()) {
        return why;
    }
    for (int i = 0; i < h.polyCount; ++i) {
        if (auto why = CheckPolygon(view, i); !why.empty()) {
            return why;
        }
    }
    // A leaf holds a polygon; any other node holds minus the size of its subtree, which a query skips
    // when it misses the node's box, so the skip must land inside the tree (or just past its end).
    for (int i = 0; i < h.bvNodeCount; ++i) {
        const std::int64_t index = view.nodes[i].i;
        if (index >= h.polyCount || (index < 0 && -index > h.bvNodeCount - i)) {
            return "tree node out of range";
        }
    }
    for (int i = 0; i < h.offMeshConCount; ++i) {
        const unsigned short poly = view.cons[i].poly;
        if (poly >= h.polyCount || view.polys[poly].getType() != DT_POLYTYPE_OFFMESH_CONNECTION) {
            return "off-mesh link polygon out of range";
        }
    }
    return {};
}

}  // namespace engine
