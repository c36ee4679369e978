#pragma once
// Mesh: triangles in an object's local space. Data only; the front end uploads each mesh once.
//
// Winding: for every triangle (a, b, c), Cross(b - a, c - a) points out of the surface, along the
// vertex normals. In this left-handed space that makes front faces run clockwise on screen.
//
// The unit primitives (PrimitiveType) are made here so every front end and test sees the same shapes:
//   Box       1 m cube centred on the origin
//   Sphere    diameter 1 m, centred
//   Capsule   2 m tall along y (radius 0.5 m, hemispherical ends), centred
//   Cylinder  2 m tall along y, radius 0.5 m, centred, capped
//   Plane     1 m × 1 m square in the x-z plane, facing +y
// Generated meshes (city blocks, props) are registered by name: Resources::Register<Mesh>(name, ...).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane };

class Mesh {
  public:
    std::vector<Vector3> vertices;
    /// One unit normal per vertex.
    std::vector<Vector3> normals;
    /// Three vertex indices per triangle.
    std::vector<std::uint32_t> triangles;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    /// Local bounds of the vertices (empty at the origin for an empty mesh).
    Bounds bounds() const;

    /// Appends a vertex and returns its index.
    std::uint32_t AddVertex(const Vector3& position, const Vector3& normal);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Appends a flat quad a-b-c-d; Cross(b - a, c - a) must point along `normal`.
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                 const Vector3& normal);
    /// Appends a box with the given centre and size (axis-aligned, local space).
    void AddBox(const Vector3& center, const Vector3& size);

    /// The shared unit primitive (built once per program; never modified).
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    static Mesh MakeBox();
    /// `segments` around the axis, `rings` from pole to pole (at least 3 and 2).
    static Mesh MakeSphere(int segments = 24, int rings = 16);
    static Mesh MakeCapsule(int segments = 24, int rings = 16);
    static Mesh MakeCylinder(int segments = 24);
    static Mesh MakePlane();
};

}  // namespace engine
