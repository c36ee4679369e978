#pragma once
// NavMesh: a built navigation mesh (tiles of walkable polygons and the off-mesh links between them)
// and the queries on it. Built from a NavMeshInput on worker threads, one tile per task, or loaded
// from a file saved by an earlier build. Queries run on the calling thread and are not thread-safe:
// use them from the main thread (the crowd does).

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshInput.h"

namespace engine {

/// The result of SamplePosition and Raycast.
struct NavMeshHit {
    /// The point found on the mesh (SamplePosition), or where the ray stopped (Raycast).
    Vector3 position;
    /// The wall's outward normal at a Raycast hit (horizontal); up for SamplePosition.
    Vector3 normal = Vector3::up;
    /// From the query point to `position`, metres.
    float distance = 0.0f;
    /// SamplePosition: a point was found. Raycast: the ray met an edge of the mesh.
    bool hit = false;
};

/// A path on the mesh as straight segments between corners (start and end included).
struct NavMeshPath {
    enum class Status {
        Complete,  ///< reaches the requested end
        Partial,   ///< the end is not reachable; ends at the reachable point nearest to it
        Invalid,   ///< no path (start or end not on the mesh)
    };
    Status status = Status::Invalid;
    std::vector<Vector3> corners;
    /// Sum of the segment lengths, metres.
    float Length() const;
};

class NavMesh {
  public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// Replaces the content with a tiled build of `input`. False (and the mesh empty) when the input
    /// has no geometry or the settings are out of their limits; an area with no walkable surface
    /// gives a mesh with no polygons, which is not an error.
    bool Build(const NavMeshInput& input, const NavMeshBuildSettings& settings);
    /// Writes the built tiles to a file; false when empty or the file cannot be written.
    bool Save(const std::filesystem::path& file) const;
    /// Replaces the content with tiles saved by Save. Every byte is checked before Detour sees one (a
    /// checksum of the file, then each tile's counts against its size and its polygons' indices): a
    /// damaged, foreign or oversized file is refused with a warning naming it and why (false, the mesh
    /// left empty), for the caller to build instead.
    bool Load(const std::filesystem::path& file);
    void Clear();

    bool empty() const;
    /// Wall-clock time of the last Build or Load, milliseconds.
    float buildMilliseconds() const;
    int tileCount() const;
    int polygonCount() const;
    const NavMeshBuildSettings& settings() const;
    const std::vector<OffMeshLinkDef>& offMeshLinks() const;

    /// The nearest mesh point within `maxDistance` of `point` (straight-line distance).
    bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const;
    /// The shortest path between the mesh points nearest to `from` and `to` (each searched within
    /// 2 m across and agentHeight up or down). True for a complete or partial path.
    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;
    /// Walks the mesh surface from `from` towards `to` (ignoring height) and reports the first wall
    /// edge crossed. True when blocked; then `hit.position` is the wall point. False when the
    /// segment stays on the mesh (then `hit.position` is `to` on the surface) or `from` is off it.
    bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit) const;

    /// Internal state shared with the crowd (engine/nav only).
    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    /// Load's second half, over checksummed bytes [0, end): false with loadError_ set.
    bool LoadChecked(const std::string& bytes, std::size_t end, std::chrono::steady_clock::time_point start);

    std::unique_ptr<Impl> impl_;
    std::string loadError_;
};

}  // namespace engine
