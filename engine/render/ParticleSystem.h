#pragma once
// ParticleSystem: small sprites emitted from its object and simulated on the CPU each frame (by
// RenderWorld, after Update), so game logic and headless tests see the same particles the front end
// draws as camera-facing quads. Particles live in world space: once emitted they do not follow the
// object. Each system has its own random stream, so particles never disturb the game's random draws.
//
// Life cycle: Play() starts (or restarts) emitting; a looping system emits until Stop(), a
// non-looping one for `duration` seconds. isPlaying stays true until Stop(), or until a non-looping
// system has finished emitting and its last particle has died. Stop() ends emission at once; the
// particles already out live their lifetime. Disabling the component or its object clears everything.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    struct Particle {
        Vector3 position;  // world, metres
        Vector3 velocity;  // world, metres per second
        float age = 0.0f;  // seconds since emission
        float lifetime = 1.0f;
        float size = 0.2f;  // metres across at emission
        Color color = Color::white;
        /// 0 at emission, 1 at death.
        float normalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
    };

    ParticleSystem();

    // --- Settings (units and limits) ---
    /// Seconds a non-looping system emits for.
    float duration = 1.0f;
    bool loop = true;
    /// Plays each time the component becomes enabled and active.
    bool playOnAwake = true;
    /// Particles per second while emitting, 0 or more.
    float emissionRate = 10.0f;
    /// Particles emitted at once on each Play().
    int burstCount = 0;
    /// Seconds each particle lives (more than 0).
    float startLifetime = 1.0f;
    /// Metres per second at emission, along the emission cone.
    float startSpeed = 2.0f;
    /// Metres across at emission.
    float startSize = 0.2f;
    Color startColor = Color::white;
    /// Multiplies the colour at the end of a particle's life (blended in linearly); the default fades
    /// the alpha out.
    Color endColorFactor{1.0f, 1.0f, 1.0f, 0.0f};
    /// Multiplies the size at the end of a particle's life (blended in linearly).
    float endSizeFactor = 1.0f;
    /// Share of gravity (9.81 m/s² down) acting on the particles; 0 floats, 1 falls.
    float gravityModifier = 0.0f;
    /// Half-angle in degrees of the emission cone around the object's up axis (0 straight, 180 all
    /// directions).
    float coneAngle = 25.0f;
    /// Particles start at random inside a sphere of this radius around the object, metres.
    float shapeRadius = 0.0f;
    /// Cap on living particles; emission waits while it is reached.
    int maxParticles = 500;
    /// Advance with real time, so the effect runs while the game is paused.
    bool useUnscaledTime = false;

    // --- Control ---
    void Play();
    void Stop();
    /// Removes every living particle.
    void Clear();
    /// Emits `count` particles now (respecting maxParticles), whether or not the system plays.
    void Emit(int count);
    /// Seeds this system's random stream (systems are otherwise seeded in creation order).
    void SetSeed(std::uint32_t seed) { rng_ = seed ? seed : 1u; }

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    /// Seconds since the last Play().
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    /// A particle's colour and size now, with the end-of-life factors blended in.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    /// Advances by `dt` seconds: ages and moves particles, removes dead ones, emits. Called by
    /// RenderWorld once per frame; tests may call it directly.
    void Simulate(float dt);

    void Inspect(Inspector& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void EmitOne();
    float NextFloat();  // uniform in [0, 1)
    Vector3 RandomDirection();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;  // fractional particles owed by the emission rate
    std::uint32_t rng_;
};

}  // namespace engine
