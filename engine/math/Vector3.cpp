/*
 * Turns one vector towards another, follows a target with damping and builds perpendicular unit
 * pairs. Turning and pair building share a fallback for inputs on one line, where no perpendicular
 * direction can be derived from them. The only state between calls is the caller's velocity, which
 * SmoothDamp reads and rewrites, so each step must pass the same variable.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Any unit vector perpendicular to unit vector v.
Vector3 AnyPerpendicular(Vector3 v) {
    // Switching helper at 0.9 keeps it well away from parallel to v, so the cross product never
    // gets too short to normalise.
    const Vector3 helper = Mathf::Abs(v.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(v, helper).normalized();
}

}  // namespace

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float curMag = current.magnitude();
    const float tgtMag = target.magnitude();
    if (curMag < 1e-5f || tgtMag < 1e-5f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }

    const Vector3 curDir = current / curMag;
    const Vector3 tgtDir = target / tgtMag;
    const float newMag = Mathf::MoveTowards(curMag, tgtMag, maxMagnitudeDelta);
    const float angle = std::atan2(Cross(curDir, tgtDir).magnitude(), Dot(curDir, tgtDir));
    // A negative delta turns away, but never past the opposite direction.
    const float step = Mathf::Clamp(maxRadiansDelta, angle - Mathf::PI, angle);
    if (step >= angle) {
        return tgtDir * newMag;
    }

    // Unit vector in the plane of both directions, perpendicular to curDir, pointing towards tgtDir.
    Vector3 ortho = tgtDir - curDir * Dot(curDir, tgtDir);
    // Same or opposite directions leave almost nothing here, so any perpendicular serves as the
    // turning plane.
    ortho = ortho.sqrMagnitude() > 1e-12f ? ortho.normalized() : AnyPerpendicular(curDir);
    const Vector3 dir = curDir * std::cos(step) + ortho * std::sin(step);
    return dir.normalized() * newMag;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 goal = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = goal + (change + temp) * decay;

    // Never overshoot the real target.
    if (Dot(target - current, output - target) > 0.0f) {
        // A positive dot means output lies beyond target as seen from current; clearing velocity
        // keeps the next step from carrying on past it.
        output = target;
        velocity = Vector3::zero;
    }
    return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    // normal must be unit length first, because the projection below does not divide by its
    // squared length.
    normal = normal.sqrMagnitude() > 1e-10f ? normal.normalized() : Vector3::forward;
    const Vector3 t = tangent - normal * Dot(tangent, normal);
    tangent = t.sqrMagnitude() > 1e-10f ? t.normalized() : AnyPerpendicular(normal);
}

}  // namespace engine
