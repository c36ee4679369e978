/*
 * Forwards an agent's commands to the NavigationWorld it registers with while enabled. That
 * service does the work and, as a friend, can write the private state that Inspect shows.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Inspector.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavigationWorld.h"

namespace engine {

// Without a world the answer is false and nothing is planned.
bool NavMeshAgent::SetDestination(const Vector3& target) {
    return world_ && world_->SetDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    if (world_) {
        world_->ResetPath(*this);
    }
}

bool NavMeshAgent::Warp(const Vector3& position) {
    return world_ && world_->Warp(*this, position);
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (world_) {
        world_->CompleteOffMeshLink(*this);
    }
}

void NavMeshAgent::OnEnable() {
    world_ = &Runtime::Current().Get<NavigationWorld>();
    world_->Register(*this);
}

// Unregistering needs the pointer, so it is cleared last; from then on commands do nothing until
// the next OnEnable.
void NavMeshAgent::OnDisable() {
    if (world_) {
        world_->Unregister(*this);
    }
    world_ = nullptr;
}

void NavMeshAgent::Inspect(Inspector& out) const {
    out.Field("speed", speed);
    out.Field("isStopped", stopped_);
    out.Field("isOnNavMesh", isOnNavMesh());
    out.Field("hasPath", hasPath_);
    out.Field("destination", destination_);
    out.Field("remainingDistance", remaining_);
    out.Field("velocity", velocity_);
    out.Field("isOnOffMeshLink", link_.valid);
}

}  // namespace engine
