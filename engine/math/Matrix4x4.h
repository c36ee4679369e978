#pragma once

// 4x4 float matrix acting on column vectors (p' = M * p), so A * B applies B first.
//
// Layout: column-major, m[col * 4 + row]; element (row, col) is m[col * 4 + row]. data() can be handed
// to glUniformMatrix4fv with transpose = GL_FALSE.
//
// Camera matrices describe a left-handed view space: x right, y up, +z in front of the camera.
//  - LookAt builds the view matrix (world -> view), not the camera's own placement.
//  - Perspective and Ortho map view space to clip space with w_clip = z_view (perspective) and the
//    visible depth range [near, far] mapped to NDC z in [-1, 1] (near -> -1, far -> +1), x and y to
//    [-1, 1] with +y up. That NDC is exactly OpenGL's, so no z flip is needed when view space is this
//    left-handed one; a renderer that wants a right-handed (-z forward) view space must negate z itself.

#include <cassert>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {0.0f};

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    const float* data() const { return m; }

    Vector4 GetColumn(int col) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int col, Vector4 v);
    void SetRow(int row, Vector4 v);
    // Translation part (column 3).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // [SECTION] builders
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Translate(pos) * Rotate(rot) * Scale(scale): scales, then rotates, then moves a local point.
    static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
    // fovYDeg: full vertical field of view in degrees; aspect = width / height; 0 < near < far.
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // World -> view for a camera at eye looking at target; +z towards target, +y close to up.
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up);

    // [SECTION] transforms
    // Full transform with the divide by w (for projection matrices).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform: ignores the bottom row (faster; for TRS-style matrices).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Rotation and scale only (no translation).
    Vector3 MultiplyVector(Vector3 v) const;

    // General inverse; returns zero when the matrix is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
};

inline constexpr Matrix4x4 Matrix4x4::identity{
    {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

inline Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r.m[c * 4 + row] = a.m[row] * b.m[c * 4] + a.m[4 + row] * b.m[c * 4 + 1] +
                               a.m[8 + row] * b.m[c * 4 + 2] + a.m[12 + row] * b.m[c * 4 + 3];
        }
    }
    return r;
}

inline Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    const float* m = a.m;
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// Exact element-wise comparison.
inline bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] != b.m[i]) {
            return false;
        }
    }
    return true;
}
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

inline Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

inline Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

inline Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector3 r = MultiplyPoint3x4(p);
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return w != 0.0f ? r / w : r;
}

}  // namespace engine
