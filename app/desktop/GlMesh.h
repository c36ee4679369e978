#pragma once
// GlMesh: an engine Mesh uploaded to the GPU (positions and normals, 32-bit indices), and the cache
// that uploads each Mesh once and keeps it while the Mesh lives.

#include <memory>
#include <unordered_map>

#include <GL/glew.h>

#include "engine/render/Mesh.h"

namespace desktop {

class GlMesh {
  public:
    explicit GlMesh(const engine::Mesh& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Draw() const;

  private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei indexCount_ = 0;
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
