#pragma once
// NavMeshAgent: moves its object over the scene's navigation mesh as one agent of the crowd that the
// NavigationWorld service runs. The crowd advances once per frame after Update (before LateUpdate)
// and then writes the agent's position, and its facing turned at angularSpeed, to the transform.
//
// The transform is an output: moving it from game code does not move the agent (the next crowd
// update puts it back); use Warp to place the agent. Switching the component (or its object) off
// takes the agent out of the crowd; switching it on puts it back at the transform's position.
// An agent whose position is not within reach of the mesh (2 m across, 1.5 m up or down) when it is
// switched on, warped or the mesh is built stays out of the crowd: isOnNavMesh() is false, it does
// not move, and SetDestination refuses.
//
// Off-mesh links: an agent whose path crosses a link stops when it reaches the link's start and
// waits there with isOnOffMeshLink() true; its transform is left alone meanwhile, so the game can
// move the object across (currentOffMeshLinkData() gives the ends). CompleteOffMeshLink() puts the
// agent at the link's end and it walks on. If the game never completes the link, the agent waits at
// the start for good (other agents steer round it); a SetDestination meanwhile is kept and followed
// once the link is completed; Warp or switching the agent off also takes it off the link.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavigationWorld;

/// The off-mesh link an agent is waiting on.
struct OffMeshLinkData {
    bool valid = false;
    /// Where the link joins the mesh at each end (snapped to the mesh).
    Vector3 startPos;
    Vector3 endPos;
    /// Index of the link in the mesh's offMeshLinks() (the build input's order).
    int linkIndex = -1;
};

class NavMeshAgent : public Component {
  public:
    // --- Settings, read by the crowd every frame ---
    /// Top speed, m/s. [Limit: >= 0]
    float speed = 3.5f;
    /// Largest change of velocity, m/s². [Limit: >= 0]
    float acceleration = 8.0f;
    /// Turn rate of the transform's facing towards the direction of travel, degrees/s. [Limit: >= 0]
    float angularSpeed = 120.0f;
    /// The agent brakes to stop this far short of its destination, metres. [Limit: >= 0]
    float stoppingDistance = 0.0f;
    /// Body radius for steering round other agents, metres; the mesh's own clearance is fixed at its
    /// build. [Limit: > 0; at most NavigationWorld::kMaxAgentRadius]
    float radius = 0.4f;
    float height = 1.8f;
    /// Write the crowd's position to the transform each frame.
    bool updatePosition = true;
    /// Turn the transform towards the direction of travel each frame.
    bool updateRotation = true;

    // --- Moving ---
    /// Plans a path to the mesh point nearest `target` (searched within
    /// NavigationWorld::kDestinationSearch metres on each axis). False, with the current path kept,
    /// when the agent is not on the mesh or no mesh point is that close. An unreachable target gives a
    /// partial path to the nearest reachable point (pathStatus() Partial).
    bool SetDestination(const Vector3& target);
    /// The destination on the mesh (the snapped target of the last accepted SetDestination).
    const Vector3& destination() const { return destination_; }
    /// Drops the path; the agent brakes to a halt.
    void ResetPath();
    /// A stopped agent brakes to a halt and keeps its path; resuming follows it on.
    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }
    /// Places the agent (and, with updatePosition, the transform) at the mesh point nearest `position`
    /// and drops its path. False, with nothing changed, when no mesh point is within reach.
    bool Warp(const Vector3& position);

    // --- State after the last crowd update ---
    /// World velocity, m/s.
    const Vector3& velocity() const { return velocity_; }
    /// Distance left along the path, metres. Exact over the next few corners of a long path and a
    /// straight-line lower bound beyond them. After arrival it keeps its last value (at most
    /// stoppingDistance plus 5 cm); 0 after ResetPath, Warp or a failed path.
    float remainingDistance() const { return remaining_; }
    /// True from an accepted SetDestination until the agent has arrived (within stoppingDistance)
    /// or the path is reset or fails.
    bool hasPath() const { return hasPath_; }
    /// Paths are planned within the frame's crowd update, so a path is never pending.
    bool pathPending() const { return false; }
    NavMeshPath::Status pathStatus() const { return pathStatus_; }
    /// In the crowd (on the mesh).
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    /// The agent's position in the crowd (equal to the transform's while updatePosition is on).
    const Vector3& nextPosition() const { return nextPosition_; }

    // --- Off-mesh links ---
    bool isOnOffMeshLink() const { return link_.valid; }
    const OffMeshLinkData& currentOffMeshLinkData() const { return link_; }
    /// Puts the waiting agent at the link's end and lets it walk on; nothing when not on a link.
    void CompleteOffMeshLink();

    void Inspect(Inspector& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavigationWorld;

    NavigationWorld* world_ = nullptr;  // set while enabled; the service outlives every object
    int crowdIndex_ = -1;
    bool stopped_ = false;
    bool hasPath_ = false;
    bool destinationPending_ = false;  // set while on a link; planned when the link is completed
    NavMeshPath::Status pathStatus_ = NavMeshPath::Status::Invalid;
    Vector3 destination_;
    Vector3 velocity_;
    Vector3 nextPosition_;
    float remaining_ = 0.0f;
    OffMeshLinkData link_;
};

}  // namespace engine
