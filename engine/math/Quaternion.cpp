/*
 * Builds rotations from angles, axes and directions, reads them back as angles, and blends between
 * them. Euler and eulerAngles share one order, roll about z, then pitch about x, then yaw about y,
 * and must change together. LookRotation builds an orthonormal basis and falls back to
 * FromToRotation when up gives no usable side axis. Because q and -q are the same rotation, Angle
 * and the blends take the sign into account, and RotateTowards relies on both agreeing about the
 * shorter way.
 */
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Quaternion from an orthonormal basis given as the rotated x, y and z axes (matrix columns).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // For a unit quaternion the trace is 4w² - 1, so a positive trace makes s = 4w larger than 2.
    // The other branches solve for the largest of x, y and z instead, which keeps the divisor away
    // from zero. A half turn about x has diagonal (1, -1, -1): the trace is -1, s is 4 and x is 1.
    const float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

// Expects a unit v. The helper switches to up when v lies close to the x axis, since a cross
// product of nearly parallel vectors would be too short to normalise well.
Vector3 AnyPerpendicular(Vector3 v) {
    const Vector3 helper = Mathf::Abs(v.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(v, helper).normalized();
}

// The sine and cosine of half of an angle in degrees. A zero angle (most axes of most turns: a limb
// swung about one axis) takes the values the library gives for it, +-0 and 1 exactly, without the call.
struct HalfTurn {
    explicit HalfTurn(float degrees) {
        const float half = degrees * Mathf::Deg2Rad * 0.5f;
        if (half == 0.0f) {
            sin = half;
            cos = 1.0f;
        } else {
            sin = std::sin(half);
            cos = std::cos(half);
        }
    }
    float sin;
    float cos;
};

// Maps the signed results of atan2 into [0, 360), so -90 degrees becomes 270.
float WrapDegrees(float radians) {
    return Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f);
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Each HalfTurn holds the sine and cosine of half its angle. Euler(90, 0, 0) has sx = cx =
    // 0.7071 and gives (0.7071, 0, 0, 0.7071).
    const HalfTurn x(xDeg), y(yDeg), z(zDeg);
    const float sx = x.sin, cx = x.cos;
    const float sy = y.sin, cy = y.cos;
    const float sz = z.sin, cz = z.cos;
    // Expanded product qYaw * qPitch * qRoll.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    const float len = axis.magnitude();
    if (len < 1e-8f) {
        return identity;
    }
    const float half = deg * Mathf::Deg2Rad * 0.5f;
    // Dividing by len here normalises the axis in the same step, so (0, 2, 0) and (0, 1, 0) give
    // the same rotation.
    const Vector3 a = axis * (std::sin(half) / len);
    return {a.x, a.y, a.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity;
    }
    const Vector3 r = Vector3::Cross(up, f);
    // The cross product vanishes when up is zero or parallel to forward, which leaves the roll
    // undefined. up is not normalised, so its length also counts towards this threshold.
    if (r.sqrMagnitude() < 1e-12f) {
        return FromToRotation(Vector3::forward, f);
    }
    const Vector3 rn = r.normalized();
    // The second cross product replaces the caller's up with one perpendicular to f, as FromBasis
    // requires.
    return Normalize(FromBasis(rn, Vector3::Cross(f, rn), f));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) {
        return identity;
    }
    const float d = Vector3::Dot(a, b);
    // Near -1 both the cross product and 1 + d below approach zero, so they no longer define an
    // axis.
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: half a turn around any perpendicular axis, preferring up so that
        // horizontal directions flip by yaw.
        const Vector3 c = Vector3::Cross(Vector3::up, a);
        const Vector3 axis = c.sqrMagnitude() > 1e-6f ? c.normalized() : AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The vector part has length sin(angle) and w is 1 + cos(angle), which is the half-angle
    // quaternion times 2 * cos(angle / 2); Normalize removes that factor. At 90 degrees both are 1
    // and become 0.7071.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Entries of the rotation matrix R = Ry * Rx * Rz that the angles are read from.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // m12 = -sin(pitch); cos(pitch) = |(m10, m11)|.
    const float cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    // cosPitch is never negative, so pitch stays within -90..90 before wrapping, and atan2
    // tolerates an m12 that rounding pushes slightly past 1.
    const float pitch = std::atan2(-m12, cosPitch);
    if (cosPitch > 1e-4f) {
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
    }
    // Gimbal lock: yaw and roll turn around the same axis; report it all as yaw.
    const float yaw = m12 < 0.0f ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    // Only the combined turn can be recovered here: Euler(90, 30, 10) reads back as about (90, 20,
    // 0).
    return {WrapDegrees(pitch), WrapDegrees(yaw), 0.0f};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    const Quaternion q = normalized();
    const Vector3 v{q.x, q.y, q.z};
    const float s = v.magnitude();
    // A turn this small has no reliable axis, so a fixed one avoids dividing by almost zero.
    if (s < 1e-7f) {
        angleDeg = 0.0f;
        axis = Vector3::right;
        return;
    }
    angleDeg = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    axis = v / s;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion d = Inverse(a) * b;
    const float s = Vector3{d.x, d.y, d.z}.magnitude();
    // The absolute value treats d and -d alike, which keeps the result in 0..180.
    return 2.0f * std::atan2(s, Mathf::Abs(d.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float n = std::sqrt(Dot(q, q));
    if (n < 1e-8f) {
        return identity;
    }
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Flipping b leaves its rotation unchanged but makes the blend take the shorter arc.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Close to 1, sinTheta approaches zero, so the linear weights stay in use and Normalize
    // corrects the length. For two rotations 90 degrees apart, theta is 45 degrees and t = 0.5
    // gives both weights 0.5412.
    if (d < 0.9995f) {
        const float theta = std::acos(d);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Plays the part of the flip in SlerpUnclamped, applied to the weight of b instead of to b
    // itself.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // An angle of 90 with a limit of 30 gives t = 1/3; the cap at 1 prevents overshoot. A negative
    // limit makes t negative and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
