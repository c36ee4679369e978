/*
 * Collects the geometry of a navigation mesh into flat arrays that the tile builder reads by
 * index. Loose triangles and tilted boxes share one vertex and index list, upright boxes go to a
 * separate list of solids, and links are stored as given. Appended triangles have their indices
 * shifted by the vertex count at that moment, so the adding calls can come in any order. The
 * bounds are computed afresh from all three kinds of input on each call.
 */
#include "engine/nav/NavMeshInput.h"

#include <array>
#include <cassert>

namespace engine {

namespace {

// Corner k of a unit box: bit 0 picks +x, bit 1 +y, bit 2 +z.
constexpr std::array<std::array<int, 3>, 12> kBoxTriangles = {{
    {0, 1, 3},
    {0, 3, 2},  // -z face
    {4, 6, 7},
    {4, 7, 5},  // +z face
    {0, 4, 5},
    {0, 5, 1},  // -y face
    {2, 3, 7},
    {2, 7, 6},  // +y face
    {0, 2, 6},
    {0, 6, 4},  // -x face
    {1, 5, 7},
    {1, 7, 3},  // +x face
}};

// Turns the up axis and checks how upright it stays: 0.9999 is the cosine of about 0.8 degrees, so
// a smaller tilt still counts as upright. A box turned upside down gives -1 and is refused.
bool TurnsOnlyAboutVertical(const Quaternion& rotation) {
    const Vector3 up = rotation * Vector3::up;
    return up.y > 0.9999f;
}

}  // namespace

int NavMeshInput::AddVertex(const Vector3& v) {
    vertices_.push_back(v.x);
    vertices_.push_back(v.y);
    vertices_.push_back(v.z);
    return vertexCount() - 1;
}

void NavMeshInput::AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
    assert(indices.size() % 3 == 0 && "NavMeshInput::AddTriangles needs index triples");
    // Taken before the new vertices go in, so local indices can be shifted: with 8 vertices
    // stored, index 2 becomes 10.
    const int base = vertexCount();
    for (const Vector3& v : vertices) {
        AddVertex(v);
    }
    for (int index : indices) {
        assert(index >= 0 && index < static_cast<int>(vertices.size()) && "triangle index out of range");
        indices_.push_back(base + index);
    }
}

void NavMeshInput::AddBox(const Bounds& box) {
    AddBox(box.center, box.extents, Quaternion::identity);
}

void NavMeshInput::AddBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    std::array<Vector3, 8> corners;
    for (int k = 0; k < 8; ++k) {
        // The bits of k choose the signs, in the order kBoxTriangles relies on: k = 5 gives +x,
        // -y, +z.
        const Vector3 local{(k & 1) ? halfExtents.x : -halfExtents.x,
                            (k & 2) ? halfExtents.y : -halfExtents.y,
                            (k & 4) ? halfExtents.z : -halfExtents.z};
        corners[static_cast<std::size_t>(k)] = center + rotation * local;
    }
    if (TurnsOnlyAboutVertical(rotation)) {
        // The bottom face's corners 0, 1, 5, 4 walk round the footprint.
        solids_.push_back({{corners[0], corners[1], corners[5], corners[4]},
                           center.y - halfExtents.y,
                           center.y + halfExtents.y});
        return;
    }
    const int base = vertexCount();
    for (const Vector3& c : corners) {
        AddVertex(c);
    }
    for (const auto& tri : kBoxTriangles) {
        for (int corner : tri) {
            indices_.push_back(base + corner);
        }
    }
}

void NavMeshInput::AddGround(float minX, float minZ, float maxX, float maxZ, float y) {
    // Both triangles share the diagonal from corner 0 to corner 2.
    AddTriangles({{minX, y, minZ}, {maxX, y, minZ}, {maxX, y, maxZ}, {minX, y, maxZ}}, {0, 2, 1, 0, 3, 2});
}

void NavMeshInput::Clear() {
    vertices_.clear();
    indices_.clear();
    links_.clear();
    solids_.clear();
}

Bounds NavMeshInput::bounds() const {
    // Without this return, the infinite starting corners below would reach FromMinMax.
    if (vertices_.empty() && solids_.empty() && links_.empty()) {
        return Bounds{};
    }
    Vector3 lo{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    Vector3 hi = -lo;
    for (std::size_t i = 0; i + 2 < vertices_.size(); i += 3) {
        const Vector3 v{vertices_[i], vertices_[i + 1], vertices_[i + 2]};
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    for (const NavMeshSolidVolume& solid : solids_) {
        for (const Vector3& c : solid.footprint) {
            // The footprint's y is unused, so the solid's own heights take its place.
            lo = Vector3::Min(lo, {c.x, solid.minY, c.z});
            hi = Vector3::Max(hi, {c.x, solid.maxY, c.z});
        }
    }
    for (const OffMeshLinkDef& link : links_) {
        lo = Vector3::Min(lo, Vector3::Min(link.start, link.end));
        hi = Vector3::Max(hi, Vector3::Max(link.start, link.end));
    }
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
