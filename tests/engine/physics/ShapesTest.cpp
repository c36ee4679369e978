// Collider geometry: world bounds, closest points (on the bounds and on the shape), scale, and the
// export of static triangles for navigation.

#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, BoundsAndClosestPointsFollowShapeRotationAndScale) {
    GameObject& box = StaticBox("box", {10, 0, 0}, {2, 2, 2});
    box.transform().SetRotation(Quaternion::Euler(0, 45, 0));
    GameObject& capsule = GameObject::Create("capsule");
    capsule.transform().SetPosition({0, 5, 0});
    capsule.transform().SetLocalScale({2, 1, 2});
    capsule.AddComponent<CapsuleCollider>(Vector3(0, 1, 0), 0.5f, 3.0f, 1);  // radius 1 after scale

    struct Case {
        const Collider* collider;
        Vector3 query, onBounds, onShape;
    };
    const float d = std::sqrt(2.0f);  // the rotated box reaches √2 along x and z
    const Case cases[] = {
        {box.GetComponent<Collider>(), {0, 0, 0}, {10 - d, 0, 0}, {10 - d, 0, 0}},
        // Beside the slanted face from (10 - √2, 0) to (10, √2): the shape point lies on that face.
        {box.GetComponent<Collider>(),
         {8, 0, 1.4f},
         {10 - d, 0, 1.4f},
         Vector3(10 - d, 0, 0) + Vector3(1, 0, 1).normalized() * ((8 - (10 - d) + 1.4f) / d)},
        {box.GetComponent<Collider>(), {10, 0.5f, 0}, {10, 0.5f, 0}, {10, 0.5f, 0}},  // inside: itself
        {capsule.GetComponent<Collider>(), {0, 20, 0}, {0, 7.5f, 0}, {0, 7.5f, 0}},
        {capsule.GetComponent<Collider>(), {3, 6, 0}, {1, 6, 0}, {1, 6, 0}},
        {capsule.GetComponent<Collider>(),
         {3, 9, 0},
         {1, 7.5f, 0},
         Vector3(0, 6.5f, 0) + Vector3(3, 2.5f, 0).normalized()},
    };
    for (const Case& c : cases) {
        const Vector3 b = c.collider->ClosestPointOnBounds(c.query);
        const Vector3 s = c.collider->ClosestPoint(c.query);
        EXPECT_LT(Vector3::Distance(b, c.onBounds), 1e-3f)
            << c.collider->gameObject().name << " " << b.x << "," << b.y << "," << b.z;
        EXPECT_LT(Vector3::Distance(s, c.onShape), 1e-3f)
            << c.collider->gameObject().name << " " << s.x << "," << s.y << "," << s.z;
    }
    const Bounds cb = capsule.GetComponent<Collider>()->bounds();
    EXPECT_EQ(cb.center, Vector3(0, 6, 0));
    EXPECT_EQ(cb.extents, Vector3(1, 1.5f, 1));
}

TEST_F(PhysicsTest, StaticTrianglesCoverStaticSolidsOnTheAskedLayersFacingOut) {
    StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10}, false, 0);
    StaticBox("roof", {20, 5, 0}, {4, 2, 4}, false, 9);
    StaticBox("zone", {0, 1, 0}, {2, 2, 2}, true);  // triggers are not geometry
    BodyBox("crate", {3, 0.5f, 3}, {1, 1, 1});      // nor are bodies
    GameObject& ramp = GameObject::Create("ramp");
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{0, 0, 0}, {0, 1, 2}, {1, 1, 2}};
    mesh->indices = {0, 1, 2};
    ramp.transform().SetPosition({-20, 0, 0});
    ramp.AddComponent<MeshCollider>(mesh);

    std::vector<Vector3> verts;
    std::vector<int> tris;
    runtime.Get<PhysicsWorld>().CollectStaticTriangles(verts, tris, 1u << 0);
    EXPECT_EQ(tris.size(), (12u + 1u) * 3u);  // the floor box and the ramp
    int upFacing = 0;
    for (size_t i = 0; i + 2 < 36; i += 3) {  // the floor's triangles all face away from its centre
        const Vector3 a = verts[static_cast<size_t>(tris[i])], b = verts[static_cast<size_t>(tris[i + 1])],
                      c = verts[static_cast<size_t>(tris[i + 2])];
        const Vector3 n = Vector3::Cross(b - a, c - a);
        EXPECT_GT(Vector3::Dot(n, (a + b + c) / 3.0f - Vector3(0, -0.5f, 0)), 0.0f);
        if (n.normalized().y > 0.99f) {
            ++upFacing;
            EXPECT_NEAR(a.y, 0.0f, 1e-5f);
        }
    }
    EXPECT_EQ(upFacing, 2);
    EXPECT_EQ(verts[static_cast<size_t>(tris[36])], Vector3(-20, 0, 0));
    verts.clear();
    tris.clear();
    runtime.Get<PhysicsWorld>().CollectStaticTriangles(verts, tris, Layers::kAllMask);
    EXPECT_EQ(tris.size(), (12u + 12u + 1u) * 3u);
}

}  // namespace
}  // namespace physics_test
