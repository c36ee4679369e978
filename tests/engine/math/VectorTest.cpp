/*
 * Checks vector arithmetic, angles and movement helpers on inputs whose results can be worked out
 * by hand. Computed results mostly go through a tolerance, either ExpectNear or EXPECT_NEAR.
 * EXPECT_EQ on a Vector3 is tolerant too, because it uses the type's own approximate equality. The
 * tests are independent, and much of their weight is on degenerate input: zero, tiny, parallel and
 * opposite vectors.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/common/ExpectNear.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

using testing_support::ExpectNear;

TEST(Vector3, ConstantsAreConstexprAndCrossIsLeftHanded) {
    // Evaluated by the compiler, so the build breaks if a constant stops being usable in constant
    // expressions.
    static_assert(Vector3::forward.z == 1.0f && Vector3::right.x == 1.0f && Vector3::up.y == 1.0f);
    static_assert(Vector2::left.x == -1.0f);
    ExpectNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    ExpectNear(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    ExpectNear(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
}

TEST(Vector3, EqualityIsApproximateAndIndexingMatchesFields) {
    // The two lines bracket the tolerance: a difference of about 0.000001 still counts as equal,
    // 0.001 does not.
    EXPECT_TRUE((Vector3{1.0f, 2.0f, 3.0f} == Vector3{1.0f, 2.0f, 3.000001f}));
    EXPECT_TRUE((Vector3{1.0f, 2.0f, 3.0f} != Vector3{1.0f, 2.0f, 3.001f}));
    Vector3 v{1.0f, 2.0f, 3.0f};
    v[2] = 7.0f;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v[1], 2.0f);
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_EQ((Vector3{Vector2{4.0f, 5.0f}, 6.0f}).z, 6.0f);
    EXPECT_EQ((Vector3{4.0f, 5.0f, 6.0f}.xy()), (Vector2{4.0f, 5.0f}));
}

TEST(Vector3, NormalizeOfTinyVectorIsZero) {
    ExpectNear(Vector3{3.0f, 0.0f, 4.0f}.normalized(), {0.6f, 0.0f, 0.8f});
    // Too short to have a reliable direction, so the result is zero rather than a blown-up unit
    // vector.
    EXPECT_EQ(Vector3(1e-7f, 0.0f, 0.0f).normalized(), Vector3::zero);
    Vector3 v{0.0f, 0.0f, 2.0f};
    v.Normalize();
    EXPECT_FLOAT_EQ(v.magnitude(), 1.0f);
}

// The sign is that of the cross product along the axis: forward x right is up, giving +90 around
// up and -90 around down. The lengths of the inputs must not matter, hence the cases scaled by 5
// and 3.
TEST(Vector3, SignedAngleFollowsCrossAroundAxis) {
    struct Case {
        Vector3 from, to, axis;
        float expected;
    };
    const std::array<Case, 7> cases{{
        {Vector3::forward, Vector3::right, Vector3::up, 90.0f},
        {Vector3::forward, Vector3::left, Vector3::up, -90.0f},
        {Vector3::right, Vector3::forward, Vector3::up, -90.0f},
        {Vector3::forward, Vector3::right, Vector3::down, -90.0f},
        {Vector3::forward, Vector3{1.0f, 0.0f, 1.0f}, Vector3::up, 45.0f},
        {Vector3::forward, Vector3{-1.0f, 0.0f, -1.0f} * 5.0f, Vector3::up, -135.0f},
        {Vector3::forward, Vector3::forward * 3.0f, Vector3::up, 0.0f},
    }};
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-4f) << c.expected;
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), Mathf::Abs(c.expected), 1e-4f);
    }
    // A zero vector has no direction; the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // Nearly parallel vectors keep precision (acos of a dot would report 0).
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3{0.0001f, 0.0f, 1.0f}), 0.0001f * Mathf::Rad2Deg,
                1e-6f);
}

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
    // Opposite vectors could be read as +180 or -180; the positive one is expected.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::left), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2::up, Vector2{1.0f, -1.0f}), 135.0f, 1e-4f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
}

TEST(Vector3, LerpClampsAndMoveTowardsDoesNotOvershoot) {
    const Vector3 a{0.0f, 0.0f, 0.0f}, b{10.0f, 0.0f, 0.0f};
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), (Vector3{20.0f, 0.0f, 0.0f}));
    // The last argument is a distance, not a fraction: 4 of the 10 units are covered. With 40 the
    // step exceeds the gap and the result is the target itself.
    EXPECT_EQ(Vector3::MoveTowards(a, b, 4.0f), (Vector3{4.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 40.0f), b);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2{0.0f, 3.0f}, 1.0f), Vector2::up);
}

TEST(Vector3, ProjectionReflectionAndClamp) {
    const Vector3 v{3.0f, 4.0f, 5.0f};
    // The length of the second vector cancels out: the dot product is 40, divided by the squared
    // length 100, times 10 gives 4.
    ExpectNear(Vector3::Project(v, Vector3::up * 10.0f), {0.0f, 4.0f, 0.0f});
    ExpectNear(Vector3::ProjectOnPlane(v, Vector3::up), {3.0f, 0.0f, 5.0f});
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    // The part along the normal is -1; subtracting it twice turns y from -1 into 1.
    ExpectNear(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up), {1.0f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(Vector3::ClampMagnitude(v, 2.0f).magnitude(), 2.0f);
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3::one, 2.0f), Vector3::one);
    EXPECT_EQ(Vector3::Min({1.0f, 5.0f, -2.0f}, {2.0f, 4.0f, -3.0f}), (Vector3{1.0f, 4.0f, -3.0f}));
}

TEST(Vector3, RotateTowardsLimitsAngleAndLength) {
    // Turning and lengthening are limited separately: 30 of the 90 degrees, and length 1 to 2 on
    // the way to 3.
    const Vector3 r =
        Vector3::RotateTowards(Vector3::forward, Vector3::right * 3.0f, 30.0f * Mathf::Deg2Rad, 1.0f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, r, Vector3::up), 30.0f, 1e-3f);
    EXPECT_NEAR(r.magnitude(), 2.0f, 1e-5f);
    ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 10.0f), Vector3::right);
    // Opposite directions still turn by the step instead of producing NaN.
    const Vector3 half =
        Vector3::RotateTowards(Vector3::forward, Vector3::back, 90.0f * Mathf::Deg2Rad, 0.0f);
    // Many directions lie a quarter turn from forward, so just the angle and length are checked,
    // not the vector.
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, half), 90.0f, 1e-3f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
}

TEST(Vector3, SmoothDampArrivesWithoutOvershoot) {
    Vector3 pos = Vector3::zero;
    Vector3 vel = Vector3::zero;
    const Vector3 target{5.0f, 0.0f, -5.0f};
    // 600 steps of 1/60 s are 10 s, forty times the smoothing time. The velocity is carried from
    // call to call, so the same variable must be passed back in.
    for (int i = 0; i < 600; ++i) {
        pos = Vector3::SmoothDamp(pos, target, vel, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
        // The path starts at the origin, so the target also serves as its direction; a positive
        // product means the position lies beyond it.
        ASSERT_LE(Vector3::Dot(pos - target, target), 1e-4f);  // never past the target along the path
    }
    ExpectNear(pos, target, 1e-3f);
}

TEST(Vector3, OrthoNormalizeMakesPerpendicularUnitPair) {
    Vector3 n{0.0f, 2.0f, 0.0f}, t{1.0f, 1.0f, 0.0f};
    // Both arguments are changed in place. The first keeps its direction; the second loses its
    // part along it, so (1, 1, 0) becomes (1, 0, 0).
    Vector3::OrthoNormalize(n, t);
    ExpectNear(n, Vector3::up);
    ExpectNear(t, Vector3::right);
}

TEST(Vector4, DotAndLerp) {
    EXPECT_EQ(Vector4::Dot({1.0f, 2.0f, 3.0f, 4.0f}, {1.0f, 1.0f, 1.0f, 1.0f}), 10.0f);
    EXPECT_EQ(Vector4::Lerp(Vector4::zero, Vector4::one, 5.0f), Vector4::one);
    EXPECT_EQ((Vector4{Vector3::up, 1.0f}).w, 1.0f);
}

}  // namespace
