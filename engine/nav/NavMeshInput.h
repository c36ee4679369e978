#pragma once
// NavMeshInput: what a navigation mesh is built from. World-space triangles (a soup of vertices and
// index triples; the scene builder gathers them from its static walkable geometry), solid boxes, and
// the off-mesh links (stairs, ledges, gaps) that join places the voxel mesh cannot. Filled before
// the build and read only by it; the built mesh keeps no reference to it.

#include <array>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A solid upright prism (a box turned only about the vertical axis). It is voxelised as filled
/// columns, so its top is walkable and there is no floor inside it, and it costs less than its
/// triangles would.
struct NavMeshSolidVolume {
    /// Footprint corners in the x/z plane, in order around the prism (convex; y unused).
    std::array<Vector3, 4> footprint;
    float minY = 0.0f;
    float maxY = 0.0f;
};

/// A hand-placed connection between two points of the mesh. Each end is joined to the mesh polygon
/// within `radius` of it. The start must lie in the tile of the end or a neighbouring one.
struct OffMeshLinkDef {
    Vector3 start;
    Vector3 end;
    /// Snap radius of the ends, metres. [Limit: > 0]
    float radius = 0.5f;
    /// Walkable both ways; otherwise only from start to end.
    bool bidirectional = true;
};

class NavMeshInput {
  public:
    /// Appends triangles given as vertices and index triples (clockwise or counter-clockwise; a
    /// triangle is walkable when its slope allows, from either side). Indices refer to `vertices`.
    void AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices);
    /// Appends an axis-aligned box as a solid volume.
    void AddBox(const Bounds& box);
    /// Appends a box of `halfExtents` turned by `rotation` about its `center`: a solid volume when
    /// turned only about the vertical axis, else (a ramp, a fallen slab) its 12 triangles.
    void AddBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation);
    /// Appends two triangles of a horizontal rectangle at height `y` (a ground plane).
    void AddGround(float minX, float minZ, float maxX, float maxZ, float y = 0.0f);
    void AddOffMeshLink(const OffMeshLinkDef& link) { links_.push_back(link); }
    void Clear();

    /// Flat xyz array, 3 floats per vertex.
    const std::vector<float>& vertices() const { return vertices_; }
    /// 3 indices per triangle.
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<OffMeshLinkDef>& links() const { return links_; }
    const std::vector<NavMeshSolidVolume>& solids() const { return solids_; }
    int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    bool empty() const { return indices_.empty() && solids_.empty(); }
    /// Bounds of the triangles, solids and link ends; zero-size at the origin when empty.
    Bounds bounds() const;

  private:
    int AddVertex(const Vector3& v);

    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::vector<OffMeshLinkDef> links_;
    std::vector<NavMeshSolidVolume> solids_;
};

}  // namespace engine
