#pragma once
// MeshCollider: a static triangle mesh (terrain, kerbs, ramps) in the object's local space. It is
// meant for colliders without a body; under a body it follows the body but adds nothing to its mass.

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    /// Replaces the triangles. Indices out of range and incomplete triangles are dropped with a warning.
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);

    ColliderShape shape() const override;
    void Inspect(Inspector& out) const override;

  private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
