/*
 * Draws numbers from a seeded Mersenne Twister, but hands out queued values first so that a run
 * can be scripted. The vector draws are built on the float draws, so queued floats steer them too,
 * one for the angle or height and so on. The static functions forward to the source held by the
 * current runtime and so need one to exist.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace engine {

float RandomSource::Unit() {
    // 24 random bits over [0, 2^24 - 1] mapped onto the closed range [0, 1].
    return static_cast<float>(engine_() >> 8) / 16777215.0f;
}

int RandomSource::Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) {
        return lo;
    }
    // An empty range has already returned, so it uses up no queued value. A queued value is
    // removed even when it gets clamped, and the generator does not advance.
    if (!ints_.empty()) {
        const int queued = ints_.front();
        ints_.pop_front();
        if (queued < lo || queued >= hiExclusive) {
            Log::Warning("queued random int ", queued, " is outside [", lo, ", ", hiExclusive, "); clamped");
        }
        return std::clamp(queued, lo, hiExclusive - 1);
    }
    // The width is taken in 64 bits because hiExclusive - lo can overflow int. Multiplying a
    // 32-bit draw by it and shifting lands in 0 .. span-1: a draw of 2^31 with span 10 gives 5.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>((engine_() * span) >> 32));
}

float RandomSource::Range(float lo, float hi) {
    if (!floats_.empty()) {
        const float queued = floats_.front();
        floats_.pop_front();
        // std::clamp needs ordered bounds, while callers may pass lo above hi.
        const float a = std::min(lo, hi), b = std::max(lo, hi);
        if (queued < a || queued > b) {
            Log::Warning("queued random float ", queued, " is outside [", a, ", ", b, "]; clamped");
        }
        return std::clamp(queued, a, b);
    }
    return lo + (hi - lo) * Unit();
}

float RandomSource::Value() {
    return Range(0.0f, 1.0f);
}

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the square of the radius, so the root keeps points evenly spread: 0.25
    // becomes radius 0.5.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 RandomSource::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    // Radius of the sphere's slice at height z: 0.6 gives 0.8. The max keeps rounding from passing
    // a negative to sqrt.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 RandomSource::InsideUnitSphere() {
    return OnUnitSphere() * std::cbrt(Value());
}

int Random::Range(int lo, int hiExclusive) {
    return Runtime::Current().random().Range(lo, hiExclusive);
}
float Random::Range(float lo, float hi) {
    return Runtime::Current().random().Range(lo, hi);
}
float Random::value() {
    return Runtime::Current().random().Value();
}
Vector2 Random::insideUnitCircle() {
    return Runtime::Current().random().InsideUnitCircle();
}
Vector3 Random::insideUnitSphere() {
    return Runtime::Current().random().InsideUnitSphere();
}
Vector3 Random::onUnitSphere() {
    return Runtime::Current().random().OnUnitSphere();
}
// Seeding also empties both queues, so queue values after this call.
void Random::InitState(std::uint32_t seed) {
    Runtime::Current().random().Seed(seed);
}
void Random::QueueInt(int value) {
    Runtime::Current().random().QueueInt(value);
}
void Random::QueueFloat(float value) {
    Runtime::Current().random().QueueFloat(value);
}

}  // namespace engine
