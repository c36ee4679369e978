#pragma once
// CrowdSteering: how DetourCrowd is set up and run for the game's agents: the avoidance qualities,
// the update flags an agent gets, and the update that leaves standing agents aside. Internal to
// engine/nav (it includes DetourCrowd); the crowd bench runs its raw crowd the same way.

#include <DetourCrowd.h>

#include <vector>

namespace engine {

class CrowdSteering {
  public:
    /// Index of the avoidance parameter set agents use.
    static constexpr int kAvoidanceQuality = 1;

    /// Four avoidance qualities, from cheap to thorough (sampling divisions, rings, depth).
    static void SetAvoidanceQualities(dtCrowd& crowd);
    /// Update flags for `agent` when its top speed this update is `maxSpeed`.
    static unsigned char UpdateFlags(const dtCrowdAgent& agent, float maxSpeed);

    /// One crowd update with the agents that stand with no move target set aside.
    void Update(dtCrowd& crowd, float dt);

  private:
    std::vector<int> standing_;  // set aside in the current update (kept to reuse its room)
};

}  // namespace engine
