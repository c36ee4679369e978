/*
 * Checks the geometry of the built-in shapes and of a box added to an empty mesh. A table gives
 * the expected size of each shape, and one loop applies the same tests of bounds, normals, indices
 * and winding to them all.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/render/Mesh.h"

namespace {

using engine::Mesh;
using engine::PrimitiveType;
using engine::Vector3;

struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    Vector3 size;
};

// Capsule and cylinder are two units tall, and the plane has no height.
constexpr std::array<PrimitiveCase, 5> kPrimitives{{
    {PrimitiveType::Box, "Box", {1.0f, 1.0f, 1.0f}},
    {PrimitiveType::Sphere, "Sphere", {1.0f, 1.0f, 1.0f}},
    {PrimitiveType::Capsule, "Capsule", {1.0f, 2.0f, 1.0f}},
    {PrimitiveType::Cylinder, "Cylinder", {1.0f, 2.0f, 1.0f}},
    {PrimitiveType::Plane, "Plane", {1.0f, 0.0f, 1.0f}},
}};

// The front end culls back faces, so a triangle wound against its normals would vanish on screen.
TEST(Mesh, PrimitivesAreCentredClosedToTheirSizeAndWoundOutwards) {
    for (const PrimitiveCase& c : kPrimitives) {
        SCOPED_TRACE(c.name);
        const auto mesh = Mesh::Primitive(c.type);
        ASSERT_GT(mesh->triangleCount(), 0);
        ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
        ASSERT_EQ(mesh->triangles.size() % 3, 0u);

        const auto bounds = mesh->bounds();
        EXPECT_NEAR(bounds.center.magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR(bounds.size().x, c.size.x, 1e-3f);
        EXPECT_NEAR(bounds.size().y, c.size.y, 1e-3f);
        EXPECT_NEAR(bounds.size().z, c.size.z, 1e-3f);

        for (const Vector3& n : mesh->normals) {
            EXPECT_NEAR(n.magnitude(), 1.0f, 1e-3f);
        }
        int wrong = 0;
        for (std::size_t i = 0; i < mesh->triangles.size(); i += 3) {
            const std::uint32_t a = mesh->triangles[i], b = mesh->triangles[i + 1],
                                d = mesh->triangles[i + 2];
            // Fatal, because the indices are used on the vertex and normal arrays right after
            // this.
            ASSERT_LT(std::max({a, b, d}), static_cast<std::uint32_t>(mesh->vertexCount()));
            // The cross product of two edges points to the side the winding faces. It must agree
            // with the summed corner normals, so a dot product of zero or less counts as wrong.
            const Vector3 face =
                Vector3::Cross(mesh->vertices[b] - mesh->vertices[a], mesh->vertices[d] - mesh->vertices[a]);
            // A triangle with almost no area has no dependable direction, so its winding is not
            // judged.
            if (face.sqrMagnitude() < 1e-12f) {
                continue;  // pole slivers
            }
            const Vector3 normal = mesh->normals[a] + mesh->normals[b] + mesh->normals[d];
            if (Vector3::Dot(face, normal) <= 0.0f) {
                ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Mesh, AddBoxPlacesAnOffsetBlock) {
    Mesh mesh;
    mesh.AddBox({2.0f, 1.0f, -3.0f}, {4.0f, 2.0f, 6.0f});
    // Six faces with four corners each make 24 vertices, so corners are not shared between faces,
    // and two triangles per face make 12.
    EXPECT_EQ(mesh.vertexCount(), 24);
    EXPECT_EQ(mesh.triangleCount(), 12);
    const auto b = mesh.bounds();
    // The second argument is the full size, not half: x starts at 2 - 4/2 = 0, y ends at 1 + 2/2 =
    // 2 and z starts at -3 - 6/2 = -6.
    EXPECT_NEAR(b.min().x, 0.0f, 1e-5f);
    EXPECT_NEAR(b.max().y, 2.0f, 1e-5f);
    EXPECT_NEAR(b.min().z, -6.0f, 1e-5f);
}

}  // namespace
