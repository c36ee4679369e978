#include "engine/nav/NavMeshTileCheck.h"

#include <DetourNavMesh.h>

#include <cstring>

namespace engine {

namespace {

constexpr long long Align4(long long n) {
    return (n + 3) & ~3LL;
}

/// The tile's layout as Detour reads it, from its header; false when a count is negative or absurd.
bool LayoutSize(const dtMeshHeader& h, long long& total) {
    const int counts[] = {h.polyCount,       h.vertCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    for (int c : counts) {
        if (c < 0 || c > (1 << 24)) {
            return false;
        }
    }
    total = Align4(sizeof(dtMeshHeader)) + Align4(sizeof(float) * 3LL * h.vertCount) +
            Align4(static_cast<long long>(sizeof(dtPoly)) * h.polyCount) +
            Align4(static_cast<long long>(sizeof(dtLink)) * h.maxLinkCount) +
            Align4(static_cast<long long>(sizeof(dtPolyDetail)) * h.detailMeshCount) +
            Align4(sizeof(float) * 3LL * h.detailVertCount) + Align4(4LL * h.detailTriCount) +
            Align4(static_cast<long long>(sizeof(dtBVNode)) * h.bvNodeCount) +
            Align4(static_cast<long long>(sizeof(dtOffMeshConnection)) * h.offMeshConCount);
    return true;
}

std::string CheckPolys(const unsigned char* data, const dtMeshHeader& h) {
    const unsigned char* at = data + Align4(sizeof(dtMeshHeader)) + Align4(sizeof(float) * 3LL * h.vertCount);
    for (int i = 0; i < h.polyCount; ++i) {
        dtPoly poly;
        std::memcpy(&poly, at + static_cast<long long>(sizeof(dtPoly)) * i, sizeof poly);
        if (poly.vertCount > DT_VERTS_PER_POLYGON) {
            return "a polygon has too many vertices";
        }
        for (int v = 0; v < poly.vertCount; ++v) {
            if (poly.verts[v] >= h.vertCount) {
                return "a polygon names a vertex the tile does not have";
            }
        }
    }
    const unsigned char* details = at + Align4(static_cast<long long>(sizeof(dtPoly)) * h.polyCount) +
                                   Align4(static_cast<long long>(sizeof(dtLink)) * h.maxLinkCount);
    for (int i = 0; i < h.detailMeshCount; ++i) {
        dtPolyDetail d;
        std::memcpy(&d, details + static_cast<long long>(sizeof(dtPolyDetail)) * i, sizeof d);
        if (static_cast<long long>(d.vertBase) + d.vertCount > h.detailVertCount ||
            static_cast<long long>(d.triBase) + d.triCount > h.detailTriCount) {
            return "a detail mesh reaches past its arrays";
        }
    }
    return {};
}

}  // namespace

std::string CheckTileData(const unsigned char* data, int size) {
    if (!data || size < static_cast<int>(sizeof(dtMeshHeader))) {
        return "tile shorter than its header";
    }
    dtMeshHeader h;
    std::memcpy(&h, data, sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) {
        return "not a tile of this navigation library";
    }
    long long total = 0;
    if (!LayoutSize(h, total) || total > size) {
        return "tile counts do not fit its size";
    }
    if (h.detailMeshCount > h.polyCount) {
        return "more detail meshes than polygons";
    }
    return CheckPolys(data, h);
}

}  // namespace engine
