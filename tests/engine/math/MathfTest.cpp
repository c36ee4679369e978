/*
 * Checks Mathf's scalar helpers at the points where results are easily off: range ends,
 * wrap-around, ties, empty ranges and a zero time step. Tests with many inputs for one rule loop
 * over a table and print the failing input; the others state single results. Exact comparison is
 * used where the result must be hit precisely, a tolerance where rounding is expected. The tests
 * share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/math/Mathf.h"

using engine::Mathf;

namespace {

struct ApproxCase {
    float a, b;
    bool expected;
};

TEST(Mathf, ApproximatelyUsesRelativeToleranceWithAbsoluteFloor) {
    // Near 1e6 neighbouring floats are 0.0625 apart, so adding 0.01 rounds back to 1e6 and that
    // row compares equal numbers. The row with 0.5 is the one that needs the relative tolerance.
    const std::array<ApproxCase, 11> cases{{
        {0.1f + 0.2f, 0.3f, true},
        {1e6f + 0.01f, 1e6f, true},
        {1e6f, 1e6f + 0.5f, true},   // within 1e-6 relative
        {1e6f, 1e6f + 4.0f, false},  // 4e-6 relative
        {0.0f, 1e-6f, true},         // under the absolute floor
        {0.0f, 1e-4f, false},
        {1.0f, 1.0001f, false},
        {1.0f, 1.0f + 5e-7f, true},
        {-3.0f, -3.0f, true},
        {-1.0f, 1.0f, false},
        {0.0f, -0.0f, true},
    }};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must not matter, which would fail if the tolerance were scaled by
        // one argument only.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetry " << c.a << " vs " << c.b;
    }
}

TEST(Mathf, RepeatWrapsIntoHalfOpenRange) {
    struct Case {
        float t, length, expected;
    };
    const std::array<Case, 8> cases{{
        {0.0f, 360.0f, 0.0f},
        {360.0f, 360.0f, 0.0f},
        {370.0f, 360.0f, 10.0f},
        {-10.0f, 360.0f, 350.0f},
        {-720.0f, 360.0f, 0.0f},
        {-1e-9f, 360.0f, 0.0f},  // would round up to 360 without care
        {2.5f, 1.0f, 0.5f},
        {-0.25f, 1.0f, 0.75f},
    }};
    for (const auto& c : cases) {
        const float r = Mathf::Repeat(c.t, c.length);
        EXPECT_NEAR(r, c.expected, 1e-4f) << c.t;
        // The tolerance alone would accept -1e-9 for an expected 0; the bounds require the result
        // to lie in [0, length).
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, c.length);
    }
}

TEST(Mathf, DeltaAngleIsShortestSignedInHalfOpenRange) {
    struct Case {
        float from, to, expected;
    };
    const std::array<Case, 8> cases{{
        {0.0f, 90.0f, 90.0f},
        {350.0f, 10.0f, 20.0f},
        {10.0f, 350.0f, -20.0f},
        {0.0f, 180.0f, 180.0f},
        {0.0f, -180.0f, 180.0f},  // -180 is outside (-180, 180]
        {0.0f, 181.0f, -179.0f},
        {-720.0f, 45.0f, 45.0f},
        {1080.0f, 1079.0f, -1.0f},
    }};
    for (const auto& c : cases) {
        // The result is to minus from, wrapped: 350 to 10 gives -340, which is +20 across zero.
        EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.to), c.expected, 1e-4f) << c.from << "->" << c.to;
    }
}

TEST(Mathf, ClampAndLerpFamily) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // An empty range has no meaningful fraction; the result is 0, not 0 / 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
    // Half of the +20 degree way is added to 350, and the sum is not wrapped back to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The target is 20 degrees away across zero, less than the step of 30, so the target itself is
    // returned.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
}

TEST(Mathf, PingPongBounces) {
    // With length 2 the pattern repeats every 4: 3 is on the way back at 1, and 5 is 1 again.
    const std::array<std::array<float, 2>, 5> cases{
        {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 1.0f}, {5.0f, 1.0f}}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::PingPong(c[0], 2.0f), c[1], 1e-5f) << c[0];
    }
}

TEST(Mathf, RoundingHalvesGoToEven) {
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.6f), -3);
    // Rounds towards negative infinity, where a plain cast to int would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootAndRespectsMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int i = 0; i < 600; ++i) {
        // The velocity is passed by reference and carries the motion from call to call, so each
        // sequence needs its own variable. 600 steps make ten seconds.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    float capped = 0.0f;
    float v2 = 0.0f;
    for (int i = 0; i < 60; ++i) {
        capped = Mathf::SmoothDamp(capped, 1000.0f, v2, 0.1f, 5.0f, 1.0f / 60.0f);
    }
    EXPECT_LE(capped, 5.0f * 1.0f + 1e-3f);  // one second at 5 units/s at most
    // The lower bound shows that the limit was nearly reached, not that the value hardly moved.
    EXPECT_GT(capped, 4.0f);

    float v3 = 1.0f;
    // A step of zero time must return the value and leave the velocity exactly as they were.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, v3, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(v3, 1.0f);
}

}  // namespace
