/*
 * Emits particles and steps them through their lives on the CPU. Play() opens the emission window,
 * Simulate() moves the living, drops the dead and then emits what the rate owes, and EmitOne()
 * draws each start position and direction from the system's own random stream. Simulate() keeps
 * ageing particles after Stop(), because it never tests playing_ before moving them.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Inspector.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// Seeds systems in creation order, from the same start in every runtime, so runs repeat.
std::uint32_t g_nextSeed = 0x9E3779B9u;
const StaticReset kResetSeeds([] { g_nextSeed = 0x9E3779B9u; });

}  // namespace

ParticleSystem::ParticleSystem() : rng_(g_nextSeed) {
    g_nextSeed = g_nextSeed * 1664525u + 1013904223u;
}

void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

// What does not fit under maxParticles is dropped, not owed for later.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        EmitOne();
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    const Vector3 gravity = Vector3::down * (kGravity * gravityModifier);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes first and the new value moves the particle: at full gravity a step of
        // 0.1 s from rest gives 0.981 m/s and a drop of 0.0981 m.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emitting frees room under the cap, and new particles start at age 0
    // instead of being aged in their first step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        // Emit for the part of this step that lies inside the emission window.
        float emitTime = dt;
        // With duration 1, time_ 0.95 and dt 0.1, only 0.05 s still emits.
        if (!loop && time_ + dt >= duration) {
            emitTime = Mathf::Max(0.0f, duration - time_);
            emitting_ = false;
        }
        // The fraction carries over: at rate 10 and dt 0.25 the debt is 2.5, so 2 are emitted and
        // 0.5 stays; the next step reaches 3 and emits 3.
        emitDebt_ += Mathf::Max(0.0f, emissionRate) * emitTime;
        const int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(whole);
        Emit(whole);
    }
    time_ += dt;
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return p.color * Color::Lerp(Color::white, endColorFactor, p.normalizedAge());
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.size * Mathf::Lerp(1.0f, endSizeFactor, p.normalizedAge());
}

void ParticleSystem::EmitOne() {
    Particle p;
    const Transform& t = transform();
    Vector3 offset = Vector3::zero;
    if (shapeRadius > 0.0f) {
        // The cube root spreads points evenly through the volume: a draw of 0.125 lands at half
        // the radius, which encloses an eighth of the sphere.
        offset = RandomDirection() * (shapeRadius * std::cbrt(NextFloat()));
    }
    p.position = t.position() + offset;
    // A direction inside the cone around up: tilt by a random angle, then spin around the axis.
    const float tilt = Mathf::Clamp(coneAngle, 0.0f, 180.0f) * std::sqrt(NextFloat());
    const float spin = 360.0f * NextFloat();
    const Quaternion local =
        Quaternion::AngleAxis(spin, Vector3::up) * Quaternion::AngleAxis(tilt, Vector3::right);
    p.velocity = t.rotation() * (local * Vector3::up) * startSpeed;
    // The floor keeps the lifetime above zero, as normalizedAge() divides by it.
    p.lifetime = Mathf::Max(startLifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

float ParticleSystem::NextFloat() {
    // xorshift32: small, fast and repeatable.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1 is
    // never reached.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

Vector3 ParticleSystem::RandomDirection() {
    // Equal slices of z cover equal areas of the sphere, so a uniform z and angle give no crowding
    // at the poles.
    const float z = NextFloat() * 2.0f - 1.0f;
    const float a = NextFloat() * Mathf::PI * 2.0f;
    const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

void ParticleSystem::Inspect(Inspector& out) const {
    out.Field("isPlaying", playing_);
    out.Field("particles", particleCount());
}

void ParticleSystem::OnEnable() {
    RenderWorld::Current().Add(*this);
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    if (RenderWorld* world = RenderWorld::Find()) {
        world->Remove(*this);
    }
}

}  // namespace engine
