#pragma once
// NavigationWorld: the runtime service that owns the scene's navigation mesh and the crowd of
// NavMeshAgents walking on it. A scene builder builds (or loads) the mesh once its static geometry
// is known: `Runtime::Current().Get<NavigationWorld>().Build(input)`. The crowd advances in
// OnFrameLate (after Update and the due delayed calls, before LateUpdate) and writes the agents'
// positions and facings to their transforms. The mesh belongs to the scene: unloading the scene
// drops the mesh and takes every remaining agent (kept objects) out of the crowd until a new mesh is
// built. Main thread only.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/RuntimeService.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshInput.h"

struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;

class NavigationWorld : public RuntimeService {
  public:
    /// Agents the crowd has room for when it starts with fewer registered; it doubles its room
    /// whenever an agent would not fit, so every agent near the mesh walks on it.
    static constexpr int kMinCrowdCapacity = 64;
    /// Largest agent radius the crowd steers for, metres; larger radii are clamped to it.
    static constexpr float kMaxAgentRadius = 1.0f;
    /// Half size of the box (each axis, metres) searched for the mesh point nearest a destination.
    static constexpr float kDestinationSearch = 4.0f;

    NavigationWorld();
    ~NavigationWorld() override;

    /// Navigation runs before other late services (animators read agent speeds).
    int Order() const override { return -10; }
    void OnFrameLate(float dt) override;
    void OnSceneUnloaded() override;

    /// Builds the mesh (replacing any) and puts every enabled agent in a fresh crowd. False when the
    /// build is refused; then there is no mesh.
    bool Build(const NavMeshInput& input,
               const NavMeshBuildSettings& settings = DefaultNavMeshBuildSettings());
    /// Loads a mesh saved with navMesh().Save and sets up the crowd as Build does.
    bool Load(const std::filesystem::path& file);
    /// Drops the mesh and the crowd; enabled agents stay registered, off the mesh.
    void Clear();

    bool hasNavMesh() const { return !mesh_.empty(); }
    /// The current mesh, for queries (empty when none).
    const NavMesh& navMesh() const { return mesh_; }
    /// Milliseconds the last Build or Load took.
    float buildMilliseconds() const { return mesh_.buildMilliseconds(); }
    /// Agents in the crowd now.
    int crowdAgentCount() const;
    /// Agents the crowd has room for now (0 without a mesh).
    int crowdCapacity() const;

    // --- Used by NavMeshAgent ---
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    void CompleteOffMeshLink(NavMeshAgent& agent);

  private:
    struct Crowd;

    void StartCrowd();
    bool MakeCrowd(int capacity);
    bool GrowCrowd();
    bool Attach(NavMeshAgent& agent, const Vector3& position);
    void Detach(NavMeshAgent& agent);
    void PushParameters(NavMeshAgent& agent);
    void ReadBack(NavMeshAgent& agent, float dt);
    void HoldOnLink(NavMeshAgent& agent, dtCrowdAgent& ag);
    void UpdatePathState(NavMeshAgent& agent, const dtCrowdAgent& ag);
    void WriteTransform(NavMeshAgent& agent, float dt);
    void RequestMove(NavMeshAgent& agent);
    void FetchAhead(std::size_t i, bool readBack) const;

    NavMesh mesh_;
    std::unique_ptr<Crowd> crowd_;
    std::vector<NavMeshAgent*> agents_;  // every enabled agent; unregistered in OnDisable
};

}  // namespace engine
