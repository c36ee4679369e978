#pragma once
// The runtime's one random source, seedable, with queued draws so a test can force a branch:
//   Random::QueueInt(3);   // the next Random::Range(int, int) returns 3 (if inside its range)
//   Random::QueueFloat(0.f); // the next float draw (Range(float, float) or value) returns 0
// Queued values outside the requested range are clamped into it and logged as a warning.

#include <cstdint>
#include <deque>
#include <random>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RandomSource {
  public:
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    void Seed(std::uint32_t seed) {
        engine_.seed(seed);
        ints_.clear();
        floats_.clear();
    }
    /// Uniform in lo .. hiExclusive-1; lo when hiExclusive <= lo.
    int Range(int lo, int hiExclusive);
    /// Uniform over the closed range [lo, hi].
    float Range(float lo, float hi);
    /// Uniform over [0, 1].
    float Value();
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    void QueueInt(int value) { ints_.push_back(value); }
    void QueueFloat(float value) { floats_.push_back(value); }
    void ClearQueues() {
        ints_.clear();
        floats_.clear();
    }

  private:
    float Unit();  // [0, 1] from the engine, ignoring queues
    std::mt19937 engine_;
    std::deque<int> ints_;
    std::deque<float> floats_;
};

/// Static facade over the current runtime's source.
struct Random {
    static int Range(int lo, int hiExclusive);
    static float Range(float lo, float hi);
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static void InitState(std::uint32_t seed);
    static void QueueInt(int value);
    static void QueueFloat(float value);
};

}  // namespace engine
