/*
 * Checks Matrix4x4 against independent ways to reach the same result: quaternion arithmetic for
 * TRS, multiplication by the inverse, and known points for projections and views. The table of
 * poses feeds both the composition and the inverse test. Comparisons allow a small tolerance,
 * widened where larger numbers or the projection lose precision; element layout and the singular
 * inverse are compared exactly.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/math/Matrix4x4.h"
#include "tests/common/ExpectNear.h"

using engine::Mathf;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

using testing_support::ExpectNear;

// Reports row and column of each wrong element; callers with less exact products pass a wider
// tolerance.
void ExpectNearIdentity(const Matrix4x4& m, float tol = 1e-5f) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(m(r, c), r == c ? 1.0f : 0.0f, tol) << r << "," << c;
        }
    }
}

struct TrsCase {
    Vector3 pos;
    Vector3 euler;
    Vector3 scale;
};

// From the identity to uneven scales combined with rotation about all axes, where a wrong order of
// scale and rotation can no longer go unnoticed.
const std::array<TrsCase, 4> kTrsCases{{
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {2.0f, 2.0f, 2.0f}},
    {{-5.0f, 0.5f, 10.0f}, {30.0f, -45.0f, 60.0f}, {1.0f, 3.0f, 0.5f}},
    {{100.0f, -20.0f, 7.0f}, {89.0f, 10.0f, -170.0f}, {0.25f, 4.0f, 2.0f}},
}};

TEST(Matrix4x4, TrsMatchesScaleRotateTranslateOfAPoint) {
    const std::array<Vector3, 3> points{{{1.0f, 0.0f, 0.0f}, {0.5f, -2.0f, 3.0f}, {-1.0f, 4.0f, 0.25f}}};
    for (const auto& c : kTrsCases) {
        const Quaternion rot = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.pos, rot, c.scale);
        for (const Vector3 p : points) {
            const Vector3 expected = c.pos + rot * Vector3::Scale(p, c.scale);
            ExpectNear(m.MultiplyPoint3x4(p), expected);
            ExpectNear(m.MultiplyPoint(p), expected);
            // A vector is a direction, so the translation is left out while rotation and scale
            // still apply.
            ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(p, c.scale));
        }
        // Products apply from right to left: scale first, translation last.
        const Matrix4x4 composed =
            Matrix4x4::Translate(c.pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(c.scale);
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(composed.m[i], m.m[i], 1e-4f) << i;
        }
    }
}

TEST(Matrix4x4, InverseRoundTrips) {
    for (const auto& c : kTrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
        // Multiplied from both sides, so an error that happens to cancel on one side is still
        // seen.
        ExpectNearIdentity(m * m.inverse(), 1e-4f);
        ExpectNearIdentity(m.inverse() * m, 1e-4f);
        const Vector3 p{3.0f, -1.0f, 2.0f};
        ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    }
    const Matrix4x4 proj = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.1f, 500.0f);
    ExpectNearIdentity(proj * proj.inverse(), 1e-3f);
    // A scale of 0 on y makes the determinant 0; such a matrix has no inverse and the zero matrix
    // is returned.
    EXPECT_EQ(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, LayoutIsColumnMajorAndRowsColumnsAgree) {
    const Matrix4x4 t = Matrix4x4::Translate({7.0f, 8.0f, 9.0f});
    // Element (row, column) is stored at row + 4 * column, so the x translation at (0, 3) is index
    // 12.
    EXPECT_EQ(t.m[12], 7.0f);
    EXPECT_EQ(t(0, 3), 7.0f);
    EXPECT_EQ(t.GetColumn(3), (Vector4{7.0f, 8.0f, 9.0f, 1.0f}));
    EXPECT_EQ(t.GetRow(1), (Vector4{0.0f, 1.0f, 0.0f, 8.0f}));
    EXPECT_EQ(t.transpose().GetRow(3), t.GetColumn(3));
    Matrix4x4 m = Matrix4x4::identity;
    m.SetColumn(2, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(m(3, 2), 4.0f);
    m.SetRow(0, {5.0f, 6.0f, 7.0f, 8.0f});
    // Index 8 is row 0, column 2, so writing the row replaces the 1 that SetColumn had put there.
    EXPECT_EQ(m.m[8], 7.0f);
    EXPECT_NEAR(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).determinant(), 24.0f, 1e-5f);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToOpenGLDepthRange) {
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    // The view looks along positive z; the near plane maps to depth -1 and the far plane to 1.
    ExpectNear(p.MultiplyPoint({0.0f, 0.0f, 1.0f}), {0.0f, 0.0f, -1.0f});
    ExpectNear(p.MultiplyPoint({0.0f, 0.0f, 100.0f}), {0.0f, 0.0f, 1.0f});
    // 90 degree vertical fov: the top edge at distance d is at y = d; aspect 2 puts the right edge at 2d.
    ExpectNear(p.MultiplyPoint({0.0f, 10.0f, 10.0f}), {0.0f, 1.0f, p.MultiplyPoint({0.0f, 0.0f, 10.0f}).z});
    // At distance 10 the right edge is at 2 * 10 = 20, which must land on 1.
    EXPECT_NEAR(p.MultiplyPoint({20.0f, 0.0f, 10.0f}).x, 1.0f, 1e-5f);
    EXPECT_GT(p.MultiplyPoint({0.0f, 0.0f, 50.0f}).z, p.MultiplyPoint({0.0f, 0.0f, 10.0f}).z);

    const Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 0.5f, 10.5f);
    // The right, bottom, near corner of the box maps to the matching corner of the clip cube.
    ExpectNear(o.MultiplyPoint({4.0f, -2.0f, 0.5f}), {1.0f, -1.0f, -1.0f});
    ExpectNear(o.MultiplyPoint({0.0f, 0.0f, 10.5f}), {0.0f, 0.0f, 1.0f});
}

TEST(Matrix4x4, LookAtPutsTargetOnPositiveZ) {
    const Vector3 eye{10.0f, 5.0f, -3.0f};
    const Vector3 target{0.0f, 1.0f, 4.0f};
    const Matrix4x4 view = Matrix4x4::LookAt(eye, target, Vector3::up);
    ExpectNear(view.MultiplyPoint3x4(eye), Vector3::zero);
    // The target lies straight ahead at its true distance, here the square root of 165, about
    // 12.85, so the view does not scale.
    ExpectNear(view.MultiplyPoint3x4(target), {0.0f, 0.0f, Vector3::Distance(eye, target)});
    // A point above the eye appears with positive y, a point to the camera's right with positive x.
    EXPECT_GT(view.MultiplyPoint3x4(eye + Vector3::up).y, 0.0f);
    const Matrix4x4 simple = Matrix4x4::LookAt(Vector3::zero, Vector3::forward, Vector3::up);
    // Looking along forward from the origin changes nothing, which shows that the view does not
    // flip z.
    ExpectNearIdentity(simple);
    const Matrix4x4 turned = Matrix4x4::LookAt(Vector3::zero, Vector3::right, Vector3::up);
    // Facing world right, the camera has world back on its right-hand side.
    ExpectNear(turned.MultiplyPoint3x4(Vector3::back), {1.0f, 0.0f, 0.0f});
}

}  // namespace
