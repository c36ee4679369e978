/*
 * Builds, takes apart and inverts 4x4 transforms stored column by column. Translate, Scale and
 * Ortho edit a copy of identity, TRS fills all four columns, and Perspective starts from zeros
 * because its bottom row differs. LookAt reuses Rotate, which itself goes through TRS, and gets a
 * view matrix without a general inverse. determinant and inverse share one cofactor routine, so a
 * change to its signs or indices affects both.
 */
#include "engine/math/Matrix4x4.h"

namespace engine {

Vector4 Matrix4x4::GetColumn(int col) const {
    assert(col >= 0 && col < 4 && "Matrix4x4 column out of range");
    return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int row) const {
    assert(row >= 0 && row < 4 && "Matrix4x4 row out of range");
    // The elements of a row lie four floats apart, while those of a column are adjacent.
    return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

void Matrix4x4::SetColumn(int col, Vector4 v) {
    assert(col >= 0 && col < 4 && "Matrix4x4 column out of range");
    for (int i = 0; i < 4; ++i) {
        m[col * 4 + i] = v[i];
    }
}

void Matrix4x4::SetRow(int row, Vector4 v) {
    assert(row >= 0 && row < 4 && "Matrix4x4 row out of range");
    for (int i = 0; i < 4; ++i) {
        m[i * 4 + row] = v[i];
    }
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 r = identity;
    r.m[12] = v.x;
    r.m[13] = v.y;
    r.m[14] = v.z;
    return r;
}

// Going through TRS means q is normalised there, so the caller need not pass a unit quaternion.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    return TRS(Vector3::zero, q, Vector3::one);
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r = identity;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion rot, Vector3 scale) {
    // The products below give a pure rotation only for a unit quaternion; any other length would
    // leak into the scale. For 90 degrees about y, y = w = 0.7071, so yy = wy = 0.5 and column 0
    // becomes (0, 0, -1) before scaling.
    const Quaternion q = rot.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Columns are the rotated, scaled basis vectors.
    r.SetColumn(0, Vector4(1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f) * scale.x);
    r.SetColumn(1, Vector4(2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f) * scale.y);
    r.SetColumn(2, Vector4(2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f) * scale.z);
    r.SetColumn(3, Vector4(pos, 1.0f));
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
    // Cotangent of half the field of view: 90 degrees gives 1, so a point at height y = z lands on
    // the top edge after the divide by w.
    const float f = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // These two terms put the depth range on -1..1 after the divide by w. With zNear = 1 and zFar
    // = 3 they are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = -2.0f * zFar * zNear / depth;
    // Copies view z into w. The element at (3, 3) has to stay 0, as the default member values
    // leave it, or w would no longer equal z.
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity;
    // Each pair of bounds must differ, since their difference is a divisor here and in the offsets
    // below.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    // Recentres the range after scaling: left = 0 and right = 800 give scale 0.0025 and offset -1,
    // so x = 800 maps to 2 - 1 = 1.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    const Quaternion rot = Quaternion::LookRotation(target - eye, up);
    // The view matrix is the inverse of the camera's placement: transpose of the rotation, then the
    // eye moved to the origin.
    const Matrix4x4 placement = Rotate(rot);
    // The transpose equals the inverse only because placement is a pure rotation, with unit scale
    // and no translation.
    Matrix4x4 r = placement.transpose();
    // The eye has to be rotated into view axes before it is stored, because the translation column
    // applies after the rotation. An eye at (0, 0, -5) looking at the origin with y up needs no
    // rotation, so t is (0, 0, 5) and the origin ends up 5 units in front.
    const Vector3 t = r.MultiplyVector(-eye);
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r(row, col) = (*this)(col, row);
        }
    }
    return r;
}

namespace {

// Cofactors of a 4x4 column-major matrix, written out (the adjugate before the divide).
void Adjugate(const float* a, float* inv) {
    // The entries are stored already transposed, so dividing by the determinant is all that is
    // left to reach the inverse. a is still read after inv has been partly written, so the two
    // arrays must not overlap.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
}

}  // namespace

float Matrix4x4::determinant() const {
    float adj[16];
    Adjugate(m, adj);
    // Expands along the first column of the matrix, which pairs with the first row of the
    // adjugate: indices 0, 4, 8 and 12.
    return m[0] * adj[0] + m[1] * adj[4] + m[2] * adj[8] + m[3] * adj[12];
}

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    Adjugate(m, r.m);
    // Same expansion as determinant(), taken from the cofactors already in r so that they are not
    // computed twice.
    const float det = m[0] * r.m[0] + m[1] * r.m[4] + m[2] * r.m[8] + m[3] * r.m[12];
    // Only an exact zero counts as singular. A nearly singular matrix passes and yields very large
    // entries.
    if (det == 0.0f) {
        return zero;
    }
    // For a uniform scale of 2 the determinant is 8 and the first cofactor is 4, so the first
    // entry becomes 4 / 8 = 0.5.
    const float invDet = 1.0f / det;
    for (float& v : r.m) {
        v *= invDet;
    }
    return r;
}

}  // namespace engine
