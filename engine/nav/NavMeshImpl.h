#pragma once
// NavMesh::Impl: the Detour objects behind a NavMesh. Internal to engine/nav (it includes Detour,
// whose headers only this module sees).

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace engine {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct DetourQueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

struct NavMesh::Impl {
    /// Polygon flag of everything walkable (ground polygons and off-mesh links).
    static constexpr unsigned short kWalkFlag = 1;
    /// Most search nodes a query may open.
    static constexpr int kQueryNodes = 4096;

    std::unique_ptr<dtNavMesh, DetourMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter> query;
    dtQueryFilter filter;
    NavMeshBuildSettings settings;
    /// The links of the build; a link's index is its Detour user id.
    std::vector<OffMeshLinkDef> links;
    float buildMs = 0.0f;

    /// Makes the query object for `mesh`; false when Detour refuses.
    bool InitQuery();
    /// Half extents of the box searched around a point given to CalculatePath or an agent.
    void PointSearchExtents(float out[3]) const;
    /// Nearest polygon and point to `p` within `halfExtents`; 0 when none.
    dtPolyRef Nearest(const Vector3& p, const float halfExtents[3], float nearest[3]) const;
};

}  // namespace engine
