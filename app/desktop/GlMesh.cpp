/*
 * Copies an engine mesh into GPU buffers once, then draws it from instance records that the caller
 * supplies. The constructor sets up the per-vertex attributes and tests on the CPU whether the
 * surface is closed, while the per-instance pointers are set anew at each draw. The cache finds
 * copies by mesh address and checks a weak pointer before it accepts a hit. A GL context must be
 * current for building, drawing and destruction, and so for pruning too.
 */
#include "app/desktop/GlMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace desktop {

namespace {

constexpr GLuint kInstanceFirstLocation = 2;
constexpr GLuint kInstanceLocations = 9;

/// Points the instance attributes at the records from `first` on in the bound GL_ARRAY_BUFFER.
void PointInstanceAttributes(std::size_t first) {
    constexpr GLsizei kStride = sizeof(InstanceData);
    const std::size_t base = first * sizeof(InstanceData);
    // With a buffer bound, GL reads the pointer argument as a byte offset. A record is 32 floats
    // or 128 bytes, so for first = 3 the base is 384 and the second normal column starts at 384 +
    // 64 + 12 = 460.
    auto at = [base](std::size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    for (GLuint c = 0; c < 4; ++c) {
        glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, kStride,
                              at(offsetof(InstanceData, model) + c * 4 * sizeof(float)));
    }
    for (GLuint c = 0; c < 3; ++c) {
        glVertexAttribPointer(6 + c, 3, GL_FLOAT, GL_FALSE, kStride,
                              at(offsetof(InstanceData, normal) + c * 3 * sizeof(float)));
    }
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(InstanceData, color)));
    glVertexAttribPointer(10, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(InstanceData, emission)));
}

bool IsClosed(const engine::Mesh& mesh) {
    // Meshes repeat a corner once per normal, so corners are welded by position (to 1e-4 of a unit)
    // before their edges are counted.
    std::map<std::tuple<long, long, long>, std::uint32_t> welded;
    std::vector<std::uint32_t> corner(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const engine::Vector3& p = mesh.vertices[i];
        const auto key =
            std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
        // size() is taken before the insertion, so a new position gets the next free id and a
        // repeated one keeps the id it had.
        corner[i] = welded.try_emplace(key, static_cast<std::uint32_t>(welded.size())).first->second;
    }
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    const auto& t = mesh.triangles;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] >= corner.size() || t[i + 1] >= corner.size() || t[i + 2] >= corner.size()) {
            return false;
        }
        const std::uint32_t v[3] = {corner[t[i]], corner[t[i + 1]], corner[t[i + 2]]};
        if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) {
            continue;  // a sliver at a pole: no area, no edge of the surface
        }
        // minmax orders the pair, so an edge walked 5 to 2 by one triangle and 2 to 5 by its
        // neighbour is one key with count 2. A flat quad of two triangles has one such edge and
        // four with count 1, so it is open.
        for (int k = 0; k < 3; ++k) {
            ++edges[std::minmax(v[k], v[(k + 1) % 3])];
        }
    }
    // An empty or fully degenerate mesh would otherwise pass the loop below and count as closed.
    if (edges.empty()) {
        return false;
    }
    for (const auto& [edge, count] : edges) {
        if (count != 2) {
            return false;
        }
    }
    return true;
}

}  // namespace

GlMesh::GlMesh(const engine::Mesh& mesh)
    : indexCount_(static_cast<GLsizei>(mesh.triangles.size())),
      bounds_(mesh.bounds()),
      closed_(IsClosed(mesh)) {
    std::vector<float> interleaved;
    interleaved.reserve(mesh.vertices.size() * 6);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const engine::Vector3& p = mesh.vertices[i];
        const engine::Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : engine::Vector3::up;
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The index buffer binding is part of the vertex array's state, so the array has to be bound
    // before the index buffer is.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(std::uint32_t)),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    constexpr GLsizei kStride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    // These are enabled without a pointer, which DrawInstanced supplies. Divisor 1 makes them
    // advance once per instance instead of once per vertex.
    for (GLuint i = 0; i < kInstanceLocations; ++i) {
        glEnableVertexAttribArray(kInstanceFirstLocation + i);
        glVertexAttribDivisor(kInstanceFirstLocation + i, 1);
    }
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::DrawInstanced(GLuint instances, std::size_t first, int count) const {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // The start record is applied through the attribute offsets, because this draw call takes no
    // base instance.
    PointInstanceAttributes(first);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

const GlMesh& GlMeshCache::Get(const std::shared_ptr<const engine::Mesh>& mesh) {
    auto it = entries_.find(mesh.get());
    // A new Mesh may reuse the address of a dead one: the weak pointer tells them apart.
    if (it != entries_.end() && it->second.source.lock() == mesh) {
        return *it->second.gpu;
    }
    // The mesh must not be null. Moving the entry into its slot frees the copy of a dead mesh at
    // the same address. The copy sits behind a pointer, so the returned reference survives a
    // rehash and ends when the entry is replaced or pruned.
    Entry entry{mesh, std::make_unique<GlMesh>(*mesh)};
    auto& slot = entries_[mesh.get()];
    slot = std::move(entry);
    return *slot.gpu;
}

void GlMeshCache::Prune() {
    std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace desktop
