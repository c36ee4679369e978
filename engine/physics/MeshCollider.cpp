/*
 * Holds a shared triangle mesh and hands it out as a mesh shape. SetMesh filters what it is given
 * before storing it, then marks the shape changed; a null mesh is stored as it is and counts as
 * zero triangles.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"

namespace engine {

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    if (mesh) {
        const int n = static_cast<int>(mesh->vertices.size());
        bool clean = mesh->indices.size() % 3 == 0;
        for (int i : mesh->indices) {
            clean = clean && i >= 0 && i < n;
        }
        if (!clean) {
            Log::Warning("MeshCollider on '", gameObject().name, "': dropping bad triangles");
            // The given mesh is const and shared, so the kept triangles go into a new one; the
            // vertices are copied whole and indices keep their meaning.
            auto fixed = std::make_shared<TriangleMesh>();
            fixed->vertices = mesh->vertices;
            // With 7 indices the triangles start at 0 and 3; the seventh is left out.
            for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
                const int a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
                if (a < 0 || a >= n || b < 0 || b >= n || c < 0 || c >= n) {
                    continue;
                }
                fixed->indices.insert(fixed->indices.end(), {a, b, c});
            }
            mesh = std::move(fixed);
        }
    }
    mesh_ = std::move(mesh);
    MarkShapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = mesh_;
    return s;
}

void MeshCollider::Inspect(Inspector& out) const {
    Collider::Inspect(out);
    out.Field("triangles", mesh_ ? static_cast<int>(mesh_->indices.size() / 3) : 0);
}

}  // namespace engine
