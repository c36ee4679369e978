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
    /// The push away from neighbours, added to the desired velocity before avoidance. It stays below a
    /// person's walking speed, so it can slow a walker near someone but not stop it short of its
    /// destination (a weight of 2 outweighs a walk towards anyone within ~3 m and holds the walker
    /// there for good).
    static constexpr float kSeparationWeight = 0.5f;
    /// Metres of path left in which the push is off: the crowd slows the walker there to arrive.
    static constexpr float kFinalApproach = 1.0f;

    /// Four avoidance qualities, from cheap to thorough (sampling divisions, rings, depth).
    static void SetAvoidanceQualities(dtCrowd& crowd);
    /// Update flags for `agent` when its top speed this update is `maxSpeed` and `pathLeft` metres of
    /// its path are left.
    static unsigned char UpdateFlags(const dtCrowdAgent& agent, float maxSpeed, float pathLeft);

    /// One crowd update with the agents that stand with no move target set aside.
    void Update(dtCrowd& crowd, float dt);

  private:
    std::vector<int> standing_;  // set aside in the current update (kept to reuse its room)
};

}  // namespace engine
