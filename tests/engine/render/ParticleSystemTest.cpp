/*
 * Runs particle systems frame by frame and checks emission, ageing, stopping, time scaling and
 * gravity. Each fixture test makes its systems with a helper that places them at height 1, then
 * advances the Runtime, where 60 steps amount to one second. Counts are compared with rate and
 * lifetime, with a margin of one where a particle may fall on either side of a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

struct ParticleSystemTest : ::testing::Test {
    engine::Runtime runtime;

    static ParticleSystem& Make(float rate, float lifetime, bool loop = true) {
        auto& go = GameObject::Create("Fx");
        go.transform().SetPosition({0.0f, 1.0f, 0.0f});
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.emissionRate = rate;
        ps.startLifetime = lifetime;
        ps.loop = loop;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    ParticleSystem& ps = Make(20.0f, 0.5f);
    EXPECT_TRUE(ps.isPlaying()) << "plays on awake";
    runtime.Step(15);  // 0.25 s
    // 20 per second for 0.25 s gives 5. Later, 20 × 0.5 s gives 10, as deaths then balance births.
    EXPECT_NEAR(ps.particleCount(), 5, 1);
    runtime.Step(45);  // 1 s in total: the count settles at rate × lifetime
    EXPECT_NEAR(ps.particleCount(), 10, 1);
    float highest = 0.0f;
    for (const auto& p : ps.particles()) {
        EXPECT_LT(p.age, 0.5f);
        EXPECT_GE(p.position.y, 1.0f) << "emitted upwards from the object";
        highest = std::max(highest, p.position.y);
    }
    EXPECT_GT(highest, 1.5f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndPlayingButLetsParticlesLiveOut) {
    ParticleSystem& ps = Make(30.0f, 0.5f);
    runtime.Step(30);
    const int before = ps.particleCount();
    ASSERT_GT(before, 0);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    // After 0.1 s some of the particles have aged out and no new ones replace them. Another 0.5 s
    // takes even the youngest past its lifetime.
    runtime.Step(6);
    EXPECT_GT(ps.particleCount(), 0);
    EXPECT_LT(ps.particleCount(), before);
    runtime.Step(30);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForItsDurationThenStopsPlayingWhenEmpty) {
    ParticleSystem& ps = Make(10.0f, 0.5f, false);
    ps.duration = 1.0f;
    ps.burstCount = 4;
    ps.Play();
    // The burst appears in Play itself, before any frame has run.
    EXPECT_EQ(ps.particleCount(), 4);
    runtime.Step(66);  // 1.1 s: emission is over, the last particles still fly
    // Emission ends at 1.0 s, but particles born just before that live until about 1.5 s, and the
    // system counts as playing until they are gone.
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    runtime.Step(60);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, FreezesAtTimeScaleZeroUnlessOnRealTime) {
    ParticleSystem& scaled = Make(20.0f, 1.0f);
    ParticleSystem& unscaled = Make(20.0f, 1.0f);
    unscaled.useUnscaledTime = true;
    runtime.Step(12);
    // The whole test spans 0.4 s against a lifetime of 1 s, so no particle dies and front() is the
    // same particle in both height checks.
    const int scaledCount = scaled.particleCount();
    const float y = scaled.particles().front().position.y;
    engine::Time::timeScale = 0.0f;
    runtime.Step(12);
    EXPECT_EQ(scaled.particleCount(), scaledCount);
    EXPECT_FLOAT_EQ(scaled.particles().front().position.y, y);
    EXPECT_GT(unscaled.particleCount(), scaledCount);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownAndDeactivationClearsThem) {
    // With no emission rate and no start speed, the three emitted particles move by gravity alone,
    // and the 5 s lifetime keeps them alive through the fall.
    ParticleSystem& ps = Make(0.0f, 5.0f);
    ps.startSpeed = 0.0f;
    ps.gravityModifier = 1.0f;
    ps.Emit(3);
    runtime.Step(60);
    ASSERT_EQ(ps.particleCount(), 3);
    // Free fall for about a second: y = 1 - g t² / 2 (integrated per frame, so a little more).
    EXPECT_NEAR(ps.particles().front().position.y, 1.0f - 9.81f * 0.5f, 0.2f);
    // Opacity fades linearly with age: after about 1 s of 5, alpha is near 0.8.
    EXPECT_FLOAT_EQ(ps.ColorOf(ps.particles().front()).a, 1.0f - ps.particles().front().normalizedAge());

    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleSystemRuns, RepeatInEveryNewRuntime) {
    auto run = [] {
        engine::Runtime runtime;
        auto& ps = GameObject::Create("Fx").AddComponent<ParticleSystem>();
        ps.coneAngle = 60.0f;
        ps.shapeRadius = 0.5f;
        runtime.Step(30);
        return ps.particles().back().position;
    };
    // A wide cone and a radius scatter the particles, so equal positions mean the random sequence
    // starts over with each Runtime. The non-zero x shows there was scatter to compare.
    const engine::Vector3 a = run(), b = run();
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.z, b.z);
    EXPECT_NE(a.x, 0.0f);
}

}  // namespace
