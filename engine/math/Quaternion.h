#pragma once

// Unit quaternion rotation in the left-handed, y-up, z-forward space. Angles are in degrees.
//
// Conventions:
//  - AngleAxis(+a, axis) turns clockwise when looking along +axis (from its base towards its tip), so a
//    positive yaw turns forward towards right, a positive pitch turns forward towards down and a
//    positive roll turns right towards up.
//  - q1 * q2 applies q2 first, then q1.
//  - Euler(x, y, z) applies roll z, then pitch x, then yaw y:
//    AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// A default-constructed Quaternion is the identity.

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    // [SECTION] construction
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation of deg degrees around axis (need not be unit length; identity for a zero axis).
    static Quaternion AngleAxis(float deg, Vector3 axis);
    // Rotation whose +z points along forward and whose +y is as close to up as possible. A zero forward
    // gives the identity; a forward parallel to up gives the smallest turn from +z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    // Smallest rotation taking direction from onto direction to (identity if either is zero).
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // [SECTION] reading back
    // Euler angles (x pitch, y yaw, z roll) each in [0, 360) such that Euler(result) == *this. At pitch
    // +-90 the roll is reported as 0 and the whole turn goes into yaw.
    Vector3 eulerAngles() const;
    // angleDeg in [0, 360]; axis is unit length (right for a zero rotation).
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;

    // [SECTION] algebra
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Quaternion Inverse(Quaternion q);
    // Angle in degrees (0..180) of the rotation taking a to b.
    static float Angle(Quaternion a, Quaternion b);
    // Unit quaternion, or identity when the length is near zero.
    static Quaternion Normalize(Quaternion q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // [SECTION] interpolation (both take the shorter way round)
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear blend; t clamped. Cheaper than Slerp, uneven speed for large angles.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta (a negative value turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Hamilton product: the result applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by unit quaternion q.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

// True when a and b are the same rotation (q and -q are equal): |Dot| > 1 - 1e-6.
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Mathf::Abs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}
constexpr bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

constexpr Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = Dot(q, q);
    if (n <= 0.0f) {
        return identity;
    }
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

}  // namespace engine
