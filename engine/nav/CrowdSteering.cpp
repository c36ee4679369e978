#include "engine/nav/CrowdSteering.h"

namespace engine {

void CrowdSteering::SetAvoidanceQualities(dtCrowd& crowd) {
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    const unsigned char levels[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        params.velBias = 0.5f;
        params.adaptiveDivs = levels[i][0];
        params.adaptiveRings = levels[i][1];
        params.adaptiveDepth = levels[i][2];
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

// Velocity sampling picks, among velocities within the desired speed, the safest one near the
// desired velocity. An agent held at speed 0 (the crowd's desired speed is its top speed) can only
// pick zero, which is also what it gets without sampling; an agent with no move target has nothing
// to steer for and brakes to a halt.
unsigned char CrowdSteering::UpdateFlags(const dtCrowdAgent& agent, float maxSpeed, float pathLeft) {
    unsigned char flags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (maxSpeed > 0.0f && agent.targetState != DT_CROWDAGENT_TARGET_NONE) {
        flags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    if (pathLeft >= kFinalApproach) {
        flags |= DT_CROWD_SEPARATION;
    }
    return flags;
}

// An agent with no move target that stands still has nothing to steer, integrate or move along the
// mesh. The crowd skips agents in the invalid state but keeps them in its neighbour grid, so during
// the update such an agent is an obstacle that walkers steer round and are pushed back from (it is
// not pushed itself), and it costs nothing else. Its state is put back before the update returns,
// and an agent given a destination has a move target, so it walks in the next update.
void CrowdSteering::Update(dtCrowd& crowd, float dt) {
    standing_.clear();
    // The tests run in the order of the agent's fields (the slot's first line, its target state,
    // only then its velocity), so a free slot or a walker costs the lines it needs and no more.
    for (int i = 0; i < crowd.getAgentCount(); ++i) {
        dtCrowdAgent& ag = *crowd.getEditableAgent(i);
        if (!ag.active || ag.state != DT_CROWDAGENT_STATE_WALKING ||
            ag.targetState != DT_CROWDAGENT_TARGET_NONE) {
            continue;
        }
        if (ag.vel[0] == 0.0f && ag.vel[1] == 0.0f && ag.vel[2] == 0.0f) {
            ag.state = DT_CROWDAGENT_STATE_INVALID;
            standing_.push_back(i);
        }
    }
    crowd.update(dt, nullptr);
    for (const int i : standing_) {
        crowd.getEditableAgent(i)->state = DT_CROWDAGENT_STATE_WALKING;
    }
}

}  // namespace engine
