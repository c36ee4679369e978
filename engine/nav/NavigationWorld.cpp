#include "engine/nav/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/anim/PrefetchLines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/CrowdSteering.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshImpl.h"

namespace engine {

namespace {

// [SECTION] Reaching the crowd's link animation
//
// Stock DetourCrowd moves an agent across an off-mesh link by itself and keeps that motion in a
// private per-agent table. Our agents wait on a link until the game completes it, so the world
// switches the crowd's motion off as soon as an agent enters a link. An explicit instantiation may
// name a private member, which is how the table is reached without patching the library.
using AnimationTable = dtCrowdAgentAnimation* dtCrowd::*;
AnimationTable CrowdAnimationTable();
template <AnimationTable Member>
struct AnimationTableAccess {
    friend AnimationTable CrowdAnimationTable() { return Member; }
};
template struct AnimationTableAccess<&dtCrowd::m_agentAnims>;

dtCrowdAgentAnimation& CrowdAnimation(dtCrowd& crowd, int index) {
    return (crowd.*CrowdAnimationTable())[index];
}

// [SECTION] Small helpers

constexpr float kArriveTolerance = 0.05f;  // metres beyond stoppingDistance that count as arrived
constexpr float kTurnMinSpeed = 0.1f;      // m/s below which the facing is left alone

void ToArray(const Vector3& v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromArray(const float* a) {
    return {a[0], a[1], a[2]};
}
bool SameBits(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

/// Path length from the agent through its steering corners; beyond the last computed corner the
/// straight line to the path's end stands in for the rest.
float DistanceAlongCorners(const dtCrowdAgent& ag) {
    const float* target = ag.corridor.getTarget();
    if (ag.ncorners == 0) {
        return dtVdist(ag.npos, target);
    }
    const auto corner = [&](int i) { return &ag.cornerVerts[static_cast<std::ptrdiff_t>(i) * 3]; };
    float total = dtVdist(ag.npos, corner(0));
    for (int i = 1; i < ag.ncorners; ++i) {
        total += dtVdist(corner(i - 1), corner(i));
    }
    const int last = ag.ncorners - 1;
    if (!(ag.cornerFlags[last] & DT_STRAIGHTPATH_END)) {
        total += dtVdist(corner(last), target);
    }
    return total;
}

}  // namespace

struct NavigationWorld::Crowd {
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    int capacity = 0;
    CrowdSteering steering;
};

// [SECTION] Mesh and crowd lifetime

NavigationWorld::NavigationWorld() = default;
NavigationWorld::~NavigationWorld() = default;

bool NavigationWorld::Build(const NavMeshInput& input, const NavMeshBuildSettings& settings) {
    Clear();
    if (!mesh_.Build(input, settings)) {
        return false;
    }
    StartCrowd();
    return true;
}

bool NavigationWorld::Load(const std::filesystem::path& file) {
    Clear();
    if (!mesh_.Load(file)) {
        return false;
    }
    StartCrowd();
    return true;
}

void NavigationWorld::Clear() {
    for (NavMeshAgent* agent : agents_) {
        Detach(*agent);
    }
    crowd_.reset();
    mesh_.Clear();
}

void NavigationWorld::OnSceneUnloaded() {
    Clear();
}

void NavigationWorld::StartCrowd() {
    const int wanted = static_cast<int>(agents_.size()) * 2;
    if (!MakeCrowd(std::max(kMinCrowdCapacity, wanted))) {
        return;
    }
    for (NavMeshAgent* agent : agents_) {
        Attach(*agent, agent->transform().position());
    }
}

bool NavigationWorld::MakeCrowd(int capacity) {
    auto made = std::make_unique<Crowd>();
    made->crowd.reset(dtAllocCrowd());
    if (!made->crowd || !made->crowd->init(capacity, kMaxAgentRadius, mesh_.impl().mesh.get())) {
        Log::Error("NavigationWorld: the crowd could not be set up for ", capacity, " agents");
        return false;
    }
    made->capacity = capacity;
    CrowdSteering::SetAvoidanceQualities(*made->crowd);
    crowd_ = std::move(made);
    return true;
}

// Moves every agent into a crowd with twice the room, keeping its position, velocity and
// destination (an agent waiting on a link plans its destination once the link is completed).
bool NavigationWorld::GrowCrowd() {
    std::unique_ptr<Crowd> old = std::move(crowd_);
    if (!MakeCrowd(old->capacity * 2)) {
        crowd_ = std::move(old);
        return false;
    }
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) {
            continue;
        }
        const dtCrowdAgent& was = *old->crowd->getAgent(agent->crowdIndex_);
        const int index = crowd_->crowd->addAgent(was.npos, &was.params);
        assert(index >= 0 && "a crowd with twice the room holds every agent of the old one");
        dtVcopy(crowd_->crowd->getEditableAgent(index)->vel, was.vel);
        agent->crowdIndex_ = index;
        if (agent->link_.valid) {
            agent->destinationPending_ = agent->hasPath_;
        } else if (agent->hasPath_) {
            RequestMove(*agent);
        }
    }
    return true;
}

int NavigationWorld::crowdCapacity() const {
    return crowd_ ? crowd_->capacity : 0;
}

int NavigationWorld::crowdAgentCount() const {
    return static_cast<int>(std::count_if(agents_.begin(), agents_.end(),
                                          [](const NavMeshAgent* a) { return a->crowdIndex_ >= 0; }));
}

// [SECTION] Registration

void NavigationWorld::Register(NavMeshAgent& agent) {
    agents_.push_back(&agent);
    if (crowd_) {
        Attach(agent, agent.transform().position());
    }
}

void NavigationWorld::Unregister(NavMeshAgent& agent) {
    Detach(agent);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

bool NavigationWorld::Attach(NavMeshAgent& agent, const Vector3& position) {
    Detach(agent);
    if (!crowd_) {
        return false;
    }
    dtCrowd& crowd = *crowd_->crowd;
    float nearest[3];
    if (!mesh_.impl().Nearest(position, crowd.getQueryHalfExtents(), nearest)) {
        Log::Warning("NavMeshAgent on '", agent.gameObject().name,
                     "' is not close enough to the navigation mesh");
        return false;
    }
    dtCrowdAgentParams params{};
    params.radius = std::min(agent.radius, kMaxAgentRadius);
    params.height = agent.height;
    int index = crowd.addAgent(nearest, &params);
    if (index < 0 && GrowCrowd()) {
        index = crowd_->crowd->addAgent(nearest, &params);
    }
    if (index < 0) {
        Log::Error("NavigationWorld: the crowd has no room for '", agent.gameObject().name,
                   "'; it stays off the mesh");
        return false;
    }
    agent.crowdIndex_ = index;
    agent.nextPosition_ = FromArray(nearest);
    agent.velocity_ = Vector3::zero;
    PushParameters(agent);
    return true;
}

void NavigationWorld::Detach(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) {
        crowd_->crowd->removeAgent(agent.crowdIndex_);
    }
    agent.crowdIndex_ = -1;
    agent.hasPath_ = false;
    agent.destinationPending_ = false;
    agent.pathStatus_ = NavMeshPath::Status::Invalid;
    agent.velocity_ = Vector3::zero;
    agent.remaining_ = 0.0f;
    agent.link_ = OffMeshLinkData{};
}

// [SECTION] Agent requests

bool NavigationWorld::SetDestination(NavMeshAgent& agent, const Vector3& target) {
    if (!crowd_ || agent.crowdIndex_ < 0) {
        return false;
    }
    const float extents[3] = {kDestinationSearch, kDestinationSearch, kDestinationSearch};
    float snapped[3];
    if (!mesh_.impl().Nearest(target, extents, snapped)) {
        return false;
    }
    agent.destination_ = FromArray(snapped);
    agent.hasPath_ = true;
    agent.pathStatus_ = NavMeshPath::Status::Complete;
    agent.remaining_ = Vector3::Distance(agent.nextPosition_, agent.destination_);
    if (agent.link_.valid) {
        agent.destinationPending_ = true;  // planned from the link's end once it is completed
        return true;
    }
    RequestMove(agent);
    return true;
}

void NavigationWorld::RequestMove(NavMeshAgent& agent) {
    const float extents[3] = {0.1f, 0.1f, 0.1f};
    float pos[3];
    const dtPolyRef ref = mesh_.impl().Nearest(agent.destination_, extents, pos);
    if (!ref || !crowd_->crowd->requestMoveTarget(agent.crowdIndex_, ref, pos)) {
        agent.hasPath_ = false;
        agent.pathStatus_ = NavMeshPath::Status::Invalid;
    }
}

void NavigationWorld::ResetPath(NavMeshAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ < 0) {
        return;
    }
    crowd_->crowd->resetMoveTarget(agent.crowdIndex_);
    agent.hasPath_ = false;
    agent.destinationPending_ = false;
    agent.remaining_ = 0.0f;
}

bool NavigationWorld::Warp(NavMeshAgent& agent, const Vector3& position) {
    if (!crowd_) {
        return false;
    }
    float nearest[3];
    if (!mesh_.impl().Nearest(position, crowd_->crowd->getQueryHalfExtents(), nearest)) {
        return false;
    }
    if (!Attach(agent, FromArray(nearest))) {
        return false;
    }
    if (agent.updatePosition) {
        agent.transform().SetPosition(agent.nextPosition_);
    }
    return true;
}

void NavigationWorld::CompleteOffMeshLink(NavMeshAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ < 0 || !agent.link_.valid) {
        return;
    }
    dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowdIndex_);
    // The crowd already moved the agent's corridor past the link; only the body is left behind.
    ToArray(agent.link_.endPos, ag->npos);
    dtVset(ag->vel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->dvel, 0.0f, 0.0f, 0.0f);
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    agent.link_ = OffMeshLinkData{};
    agent.nextPosition_ = FromArray(ag->npos);
    agent.velocity_ = Vector3::zero;
    if (agent.updatePosition) {
        agent.transform().SetPosition(agent.nextPosition_);
    }
    if (agent.destinationPending_) {
        agent.destinationPending_ = false;
        RequestMove(agent);
    }
}

// [SECTION] Frame update

void NavigationWorld::OnFrameLate(float dt) {
    if (!crowd_ || dt <= 0.0f) {
        return;
    }
    // Hundreds of agents, their crowd slots and their transforms lie far apart: each pass asks for
    // the memory of the agents ahead while it works on the current one, so the walk does not wait on
    // each load in turn.
    const std::size_t count = agents_.size();
    for (std::size_t i = 0; i < count; ++i) {
        FetchAhead(i, false);
        if (agents_[i]->crowdIndex_ >= 0) {
            PushParameters(*agents_[i]);
        }
    }
    crowd_->steering.Update(*crowd_->crowd, dt);
    for (std::size_t i = 0; i < count; ++i) {
        FetchAhead(i, true);
        if (agents_[i]->crowdIndex_ >= 0) {
            ReadBack(*agents_[i], dt);
        }
    }
}

// The agent two ahead of `i`, and the crowd slot (and, for the read-back, the transform) of the next.
void NavigationWorld::FetchAhead(std::size_t i, bool readBack) const {
    if (i + 2 < agents_.size()) {
        PrefetchLines(agents_[i + 2]);
    }
    if (i + 1 >= agents_.size()) {
        return;
    }
    const NavMeshAgent& next = *agents_[i + 1];
    if (next.crowdIndex_ < 0) {
        return;
    }
    PrefetchLines(crowd_->crowd->getAgent(next.crowdIndex_));
    if (readBack) {
        PrefetchLines(&next.transform());
    }
}

void NavigationWorld::PushParameters(NavMeshAgent& agent) {
    const dtCrowdAgent& ag = *crowd_->crowd->getAgent(agent.crowdIndex_);
    dtCrowdAgentParams params{};
    params.radius = Mathf::Clamp(agent.radius, 0.01f, kMaxAgentRadius);
    params.height = Mathf::Max(agent.height, 0.01f);
    params.maxAcceleration = Mathf::Max(agent.acceleration, 0.0f);
    float maxSpeed = Mathf::Max(agent.speed, 0.0f);
    if (agent.stopped_ || agent.link_.valid) {
        maxSpeed = 0.0f;
    } else if (agent.hasPath_) {
        // Brake so that full deceleration ends at the stopping distance.
        const float left = Mathf::Max(agent.remaining_ - agent.stoppingDistance, 0.0f);
        maxSpeed = Mathf::Min(maxSpeed, std::sqrt(2.0f * params.maxAcceleration * left));
    }
    params.maxSpeed = maxSpeed;
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = CrowdSteering::kSeparationWeight;
    const float pathLeft = agent.hasPath_ ? agent.remaining_ : std::numeric_limits<float>::infinity();
    params.updateFlags = CrowdSteering::UpdateFlags(ag, maxSpeed, pathLeft);
    params.obstacleAvoidanceType = CrowdSteering::kAvoidanceQuality;
    crowd_->crowd->updateAgentParameters(agent.crowdIndex_, &params);
}

void NavigationWorld::ReadBack(NavMeshAgent& agent, float dt) {
    dtCrowdAgent& ag = *crowd_->crowd->getEditableAgent(agent.crowdIndex_);
    HoldOnLink(agent, ag);
    agent.nextPosition_ = FromArray(ag.npos);
    agent.velocity_ = FromArray(ag.vel);
    UpdatePathState(agent, ag);
    if (!agent.link_.valid) {
        WriteTransform(agent, dt);
    }
}

void NavigationWorld::HoldOnLink(NavMeshAgent& agent, dtCrowdAgent& ag) {
    if (ag.state != DT_CROWDAGENT_STATE_OFFMESH) {
        return;
    }
    dtCrowdAgentAnimation& anim = CrowdAnimation(*crowd_->crowd, agent.crowdIndex_);
    if (!anim.active) {
        return;
    }
    anim.active = false;
    // Undo the crowd's first step along the link: the agent waits where it reached the link.
    dtVcopy(ag.npos, anim.initPos);
    dtVset(ag.vel, 0.0f, 0.0f, 0.0f);
    agent.link_.valid = true;
    agent.link_.startPos = FromArray(anim.startPos);
    agent.link_.endPos = FromArray(anim.endPos);
    const dtOffMeshConnection* link = mesh_.impl().mesh->getOffMeshConnectionByRef(anim.polyRef);
    agent.link_.linkIndex = link ? static_cast<int>(link->userId) : -1;
}

void NavigationWorld::UpdatePathState(NavMeshAgent& agent, const dtCrowdAgent& ag) {
    if (!agent.hasPath_ || agent.link_.valid) {
        return;
    }
    if (ag.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        agent.hasPath_ = false;
        agent.pathStatus_ = NavMeshPath::Status::Invalid;
        agent.remaining_ = 0.0f;
        return;
    }
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID || ag.state != DT_CROWDAGENT_STATE_WALKING) {
        return;
    }
    agent.pathStatus_ = ag.partial ? NavMeshPath::Status::Partial : NavMeshPath::Status::Complete;
    agent.remaining_ = DistanceAlongCorners(ag);
    if (agent.remaining_ <= agent.stoppingDistance + kArriveTolerance) {
        crowd_->crowd->resetMoveTarget(agent.crowdIndex_);
        agent.hasPath_ = false;
    }
}

void NavigationWorld::WriteTransform(NavMeshAgent& agent, float dt) {
    Transform& transform = agent.transform();
    const Vector3 flat{agent.velocity_.x, 0.0f, agent.velocity_.z};
    const bool turns = agent.updateRotation && flat.sqrMagnitude() >= kTurnMinSpeed * kTurnMinSpeed;
    if (turns) {
        const Quaternion facing = Quaternion::LookRotation(flat);
        const Quaternion turned =
            Quaternion::RotateTowards(transform.rotation(), facing, agent.angularSpeed * dt);
        if (agent.updatePosition) {
            transform.SetPositionAndRotation(agent.nextPosition_, turned);  // one change mark for both
        } else {
            transform.SetRotation(turned);
        }
        return;
    }
    // A standing agent's transform is usually where the crowd has it already.
    if (agent.updatePosition && !SameBits(transform.position(), agent.nextPosition_)) {
        transform.SetPosition(agent.nextPosition_);
    }
}

}  // namespace engine
