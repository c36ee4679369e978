/*
 * Plain value arithmetic on two floats, usable in constant expressions except where a square root
 * or atan2 is needed. Functions built on the free operators are only declared in the struct and
 * defined after those operators, so a new one that uses them belongs down there too. Results
 * depend on the arguments and the two components alone, so calls need no particular order.
 */
#pragma once

// 2D vector (screen, UI and ground-plane maths). Constants follow the style documented in Vector3.h.

#include <cassert>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Only declared here, because a constexpr member cannot have the type of the class that is
    // still being defined.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 2 && "Vector2 index out of range");
        // With asserts compiled out, any index other than 0 yields y.
        return i == 0 ? x : y;
    }
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 2 && "Vector2 index out of range");
        return i == 0 ? x : y;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction, or zero when the length is below 1e-5.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // z of the 3D cross product: positive when b is counter-clockwise from a.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vector2 a, Vector2 b);
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to) { return Mathf::Abs(SignedAngle(from, to)); }
    // Degrees in (-180, 180]; positive when to is counter-clockwise from from (x right, y up).
    static float SignedAngle(Vector2 from, Vector2 to) {
        // Neither input has to be unit length, since both atan2 arguments scale by the same
        // product of lengths. From (1, 0) to (0, 2) gives atan2(2, 0), which is 90 degrees.
        return std::atan2(Cross(from, to), Dot(from, to)) * Mathf::Rad2Deg;
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // v turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 Reflect(Vector2 dir, Vector2 normal);
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        // Works per component, so the result can be neither input: (1, 5) and (3, 2) give (1, 2).
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}
// Approximate: the squared distance is below 1e-10.
constexpr bool operator==(Vector2 a, Vector2 b) {
    // The tolerance makes equality non-transitive: x values 0, 0.000008 and 0.000016 match their
    // neighbours, but the first and last differ.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

inline Vector2 Vector2::normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? *this / m : Vector2::zero;
}
inline float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}
constexpr Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    // t is not limited, so from 0 to 10 a t of 1.5 extrapolates to 15.
    return a + (b - a) * t;
}
inline Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float dist = d.magnitude();
    // The zero test matters for a negative delta, which moves away from target: when both points
    // coincide, it stops the division by dist below. From (0, 0) to (10, 0), a delta of 3 gives
    // (3, 0) and -2 gives (-2, 0).
    if (dist <= maxDistanceDelta || dist == 0.0f) {
        return target;
    }
    return current + d / dist * maxDistanceDelta;
}
inline Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sq = v.sqrMagnitude();
    // Comparing squares skips the root for vectors already short enough, and a zero vector returns
    // here before any division. For (6, 8) and a limit of 5, 100 exceeds 25, so the scale is 5 /
    // 10 and the result (3, 4).
    if (sq <= maxLength * maxLength) {
        return v;
    }
    return v * (maxLength / std::sqrt(sq));
}
constexpr Vector2 Vector2::Reflect(Vector2 dir, Vector2 normal) {
    // Keeps the length of dir only if normal is unit length: (1, -1) off (0, 1) has dot -1 and
    // becomes (1, 1).
    return dir - 2.0f * Dot(dir, normal) * normal;
}

}  // namespace engine
