/*
 * Checks Quaternion's rotation conventions and the special cases where its formulas lose a unique
 * answer: gimbal lock, opposite directions, a zero direction and the two signs of one rotation.
 * Most tests turn known vectors or compare whole rotations by the angle between them, since
 * components can differ for equal rotations. Euler, AngleAxis and multiplication are checked
 * against each other first, and the later tests use Euler to state their expected results.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "tests/common/ExpectNear.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

using testing_support::ExpectNear;

// Compares by the angle between the rotations, in degrees, so q and its negation count as equal.
// The components are printed because the angle alone does not show what went wrong.
void ExpectSameRotation(Quaternion a, Quaternion b, float tolDeg = 1e-2f) {
    EXPECT_LT(Quaternion::Angle(a, b), tolDeg)
        << "q1(" << a.x << "," << a.y << "," << a.z << "," << a.w << ") q2(" << b.x << "," << b.y << ","
        << b.z << "," << b.w << ")";
}

struct RotateCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, EulerTurnsVectorsByTheSpaceConventions) {
    // Sine and cosine of 45 degrees, the x and z of forward after a yaw of 45.
    const float s = std::sqrt(0.5f);
    const std::array<RotateCase, 9> cases{{
        {{0.0f, 90.0f, 0.0f}, Vector3::forward, Vector3::right},  // yaw turns right seen from above
        {{0.0f, -90.0f, 0.0f}, Vector3::forward, Vector3::left},
        {{90.0f, 0.0f, 0.0f}, Vector3::forward, Vector3::down},  // positive pitch looks down
        {{0.0f, 0.0f, 90.0f}, Vector3::right, Vector3::up},      // roll
        {{0.0f, 180.0f, 0.0f}, Vector3::forward, Vector3::back},
        {{0.0f, 45.0f, 0.0f}, Vector3::forward, {s, 0.0f, s}},
        // Roll first, then pitch, then yaw: roll 90 sends right to up, pitch 90 sends up to forward,
        // yaw 90 sends forward to right.
        {{90.0f, 90.0f, 90.0f}, Vector3::right, Vector3::right},
        // Pitch 90 sends forward to down, and yaw leaves down where it is.
        {{90.0f, 90.0f, 0.0f}, Vector3::forward, Vector3::down},
        {{-30.0f, 90.0f, 0.0f}, Vector3::forward, {std::cos(30.0f * Mathf::Deg2Rad), 0.5f, 0.0f}},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        // In the last row, pitch -30 raises forward to y = sin 30 = 0.5 with cos 30 left on z, and
        // yaw 90 then moves that part onto x.
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Quaternion, EulerIsYawTimesPitchTimesRoll) {
    const std::array<Vector3, 4> angles{
        {{10.0f, 20.0f, 30.0f}, {-75.0f, 200.0f, 5.0f}, {89.0f, -45.0f, 120.0f}, {0.0f, 0.0f, -60.0f}}};
    for (const Vector3 e : angles) {
        // The rightmost factor acts first, so roll is applied, then pitch, then yaw. Any other
        // order gives a different rotation once two angles are nonzero.
        const Quaternion product = Quaternion::AngleAxis(e.y, Vector3::up) *
                                   Quaternion::AngleAxis(e.x, Vector3::right) *
                                   Quaternion::AngleAxis(e.z, Vector3::forward);
        ExpectSameRotation(Quaternion::Euler(e), product, 1e-3f);
    }
}

// The expected angles can differ from the input, because several triples describe one rotation.
struct EulerReadCase {
    Vector3 input;
    Vector3 expected;  // in [0, 360)
};

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    const std::array<EulerReadCase, 10> cases{{
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
        {{0.0f, 370.0f, 0.0f}, {0.0f, 10.0f, 0.0f}},
        {{45.0f, 270.0f, 180.0f}, {45.0f, 270.0f, 180.0f}},
        {{-89.0f, 100.0f, 5.0f}, {271.0f, 100.0f, 5.0f}},
        {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
        // Pitch beyond 90 is read back as the equivalent (180 - pitch, yaw + 180, roll + 180).
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
        // Gimbal lock: roll folds into yaw.
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "euler " << c.input.x << "," << c.input.y << "," << c.input.z);
        const Vector3 back = Quaternion::Euler(c.input).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The range is checked on the raw value, since the angle comparison below would accept
            // 360 for 0.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
            // Compared around the circle, so 359.99 counts as close to 0.
            EXPECT_NEAR(Mathf::DeltaAngle(back[i], c.expected[i]), 0.0f, 2e-2f)
                << "axis " << i << " got " << back[i];
        }
        // Whatever triple was read back, it must rebuild the same rotation. For (90, 30, 20) roll
        // and yaw turn about the same line, and 30 - 20 leaves a yaw of 10.
        ExpectSameRotation(Quaternion::Euler(back), Quaternion::Euler(c.input));
    }
}

TEST(Quaternion, EulerAnglesAtNegativePitch90) {
    const Quaternion q = Quaternion::Euler(-90.0f, 40.0f, 15.0f);
    const Vector3 e = q.eulerAngles();
    EXPECT_NEAR(e.x, 270.0f, 1e-2f);
    // Roll is reported as exactly 0 in gimbal lock. Looking straight up, yaw and roll add, so the
    // yaw that rebuilds this rotation is 40 + 15 = 55; the last check depends on it.
    EXPECT_EQ(e.z, 0.0f);
    ExpectSameRotation(Quaternion::Euler(e), q);
}

TEST(Quaternion, LookRotationPointsZAlongForwardAndYNearUp) {
    // Up and down are parallel to the default up vector, where its cross product with the
    // direction vanishes and gives no right axis.
    const std::array<Vector3, 8> dirs{{Vector3::forward,
                                       Vector3::back,
                                       Vector3::right,
                                       Vector3::left,
                                       {1.0f, 1.0f, 1.0f},
                                       {-2.0f, -0.5f, 3.0f},
                                       Vector3::up,
                                       Vector3::down}};
    for (const Vector3 d : dirs) {
        SCOPED_TRACE(::testing::Message() << "dir " << d.x << "," << d.y << "," << d.z);
        const Quaternion q = Quaternion::LookRotation(d);
        // Asserted first, because a NaN from the vertical directions would make the checks after
        // it meaningless.
        ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
        ExpectNear(q * Vector3::forward, d.normalized());
        const Vector3 qUp = q * Vector3::up;
        const Vector3 qRight = q * Vector3::right;
        EXPECT_NEAR(Vector3::Dot(qUp, d.normalized()), 0.0f, 1e-5f);
        // Only for directions that are not vertical: looking straight up or down, the up vector
        // does not determine the roll.
        if (Vector3::Cross(Vector3::up, d).sqrMagnitude() > 1e-6f) {
            EXPECT_GE(qUp.y, 0.0f);              // y is the upper side
            EXPECT_NEAR(qRight.y, 0.0f, 1e-5f);  // no roll: right stays horizontal
        }
    }
    ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::up, Vector3::up);
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0.0f, 90.0f, 0.0f));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::down), Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // A zero direction gives the identity instead of a division by zero length.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // A custom up rolls the result.
    ExpectNear(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right);
}

TEST(Quaternion, FromToRotationMapsDirections) {
    const std::array<std::array<Vector3, 2>, 5> cases{{{Vector3::forward, Vector3::right},
                                                       {Vector3::up, {1.0f, 2.0f, 3.0f}},
                                                       {Vector3::forward, Vector3::back},
                                                       {Vector3::up, Vector3::down},
                                                       {Vector3::right, Vector3::right * 5.0f}}};
    for (const auto& c : cases) {
        // Only the mapped direction is checked. For opposite directions any axis perpendicular to
        // them gives a valid half turn, so no single rotation could be expected. The lengths play
        // no part, as the last pair shows.
        ExpectNear(Quaternion::FromToRotation(c[0], c[1]) * c[0], c[1].normalized());
    }
}

TEST(Quaternion, SlerpAndLerpEndpointsClampingAndShortestPath) {
    const Quaternion a = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    const Quaternion b = Quaternion::Euler(0.0f, 100.0f, 0.0f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.0f), a);
    ExpectSameRotation(Quaternion::Slerp(a, b, 1.0f), b);
    // The two yaws are 90 degrees apart, so halfway is 10 + 45 = 55.
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.0f, 55.0f, 0.0f));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, -1.0f), a);
    // Without clamping, twice the way goes on past b: 10 + 2 * 90 = 190.
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0.0f, 190.0f, 0.0f));
    ExpectSameRotation(Quaternion::Lerp(a, b, 5.0f), b);
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.0f), a);

    // b given with the opposite sign is the same rotation; the blend must not take the long way.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0.0f, 55.0f, 0.0f));
    ExpectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0.0f, 55.0f, 0.0f));
    // 350 -> 10 goes through 0, not 180.
    ExpectSameRotation(
        Quaternion::Slerp(Quaternion::Euler(0.0f, 350.0f, 0.0f), Quaternion::Euler(0.0f, 10.0f, 0.0f), 0.5f),
        Quaternion::identity);
    const Quaternion l = Quaternion::Lerp(a, b, 0.3f);
    // A straight blend of two different unit quaternions is shorter than 1, so Lerp must normalize
    // its result to remain a pure rotation.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-5f);
}

TEST(Quaternion, RotateTowardsStepsByMaxDegrees) {
    const Quaternion from = Quaternion::identity;
    const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30.0f)), 30.0f, 1e-2f);
    // The target is only 90 degrees away, so a step of 200 stops there and does not overshoot.
    ExpectSameRotation(Quaternion::RotateTowards(from, to, 200.0f), to);
}

TEST(Quaternion, AlgebraInverseAngleAxisAndEquality) {
    const Quaternion q = Quaternion::Euler(20.0f, 30.0f, 40.0f);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity, 1e-3f);
    const Quaternion negQ{-q.x, -q.y, -q.z, -q.w};
    // Negating all four components gives the same rotation, and equality treats it so.
    EXPECT_TRUE(q == negQ);
    EXPECT_TRUE(q != Quaternion::Euler(20.0f, 31.0f, 40.0f));
    // q1 * q2 applies q2 first.
    const Quaternion yaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion pitch = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    ExpectNear((yaw * pitch) * Vector3::forward, yaw * (pitch * Vector3::forward));
    // Pitch takes forward to down, and yaw about the vertical leaves it there. In the other order
    // yaw takes forward to right, which lies on the pitch axis and stays.
    ExpectNear((yaw * pitch) * Vector3::forward, Vector3::down);
    ExpectNear((pitch * yaw) * Vector3::forward, Vector3::right);

    float angle = 0.0f;
    Vector3 axis;
    // The axis has length 2 on purpose: AngleAxis must normalize it, and up comes back with length
    // 1.
    Quaternion::AngleAxis(70.0f, Vector3{0.0f, 2.0f, 0.0f}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3::up);
    Quaternion::identity.ToAngleAxis(angle, axis);
    // A rotation by nothing has no particular axis, so only the angle is checked.
    EXPECT_EQ(angle, 0.0f);
    // The cosine of half of 0.1 degrees is only about 4e-7 below 1, a handful of float steps, so
    // an arc cosine of a float dot product would be too coarse for this tolerance.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0.0f, 0.0f, 0.1f)), 0.1f, 1e-3f);
    // A turn of 270 degrees is 90 the other way round, and Angle gives the shorter one.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0.0f, 270.0f, 0.0f)), 90.0f, 1e-3f);
}

}  // namespace
