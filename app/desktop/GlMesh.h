#pragma once
// GlMesh: an engine Mesh uploaded to the GPU (positions and normals, 32-bit indices), drawn as many
// instances at once from a buffer of `InstanceData`, and the cache that uploads each Mesh once and keeps
// it while the Mesh lives.

#include <memory>
#include <unordered_map>

#include <GL/glew.h>

#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"

namespace desktop {

/// One drawn copy of a mesh, as the instanced shaders read it (attribute locations 2..10).
struct InstanceData {
    float model[16];    // column-major, location 2..5
    float normal[9];    // inverse transpose of the model's 3x3, column-major, location 6..8
    float color[4];     // location 9
    float emission[3];  // location 10
};

class GlMesh {
  public:
    explicit GlMesh(const engine::Mesh& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    /// Draws `count` instances whose data starts `first` records into `instances` (a GL_ARRAY_BUFFER
    /// of InstanceData).
    void DrawInstanced(GLuint instances, std::size_t first, int count) const;
    /// The mesh's own bounds, for culling.
    const engine::Bounds& bounds() const { return bounds_; }
    int indexCount() const { return indexCount_; }
    /// Whether the surface is closed (every edge, with coincident vertices welded, joins exactly two
    /// triangles): then only its front faces can be nearest to any eye, and back faces may be culled
    /// in every pass.
    bool closed() const { return closed_; }

  private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei indexCount_ = 0;
    engine::Bounds bounds_;
    bool closed_;
};

class GlMeshCache {
  public:
    /// The GPU copy of `mesh`, uploaded on first use.
    const GlMesh& Get(const std::shared_ptr<const engine::Mesh>& mesh);
    /// Drops the copies of meshes nobody else holds any more (call now and then, e.g. per scene).
    void Prune();

  private:
    struct Entry {
        std::weak_ptr<const engine::Mesh> source;
        std::unique_ptr<GlMesh> gpu;
    };
    std::unordered_map<const engine::Mesh*, Entry> entries_;
};

}  // namespace desktop
