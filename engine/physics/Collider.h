#pragma once
// Collider: the base of every collision shape component (box, sphere, capsule, triangle mesh and the
// character controller's capsule). A collider registers with the PhysicsWorld while it is enabled and
// its object is active; switching it off removes it at once, without exit events.
//
// The attached body is the nearest enabled Rigidbody on this object or an ancestor. Solid colliders of
// a body become parts of that body; triggers and meshes of a body follow it. A collider without a body
// is static: it may still be moved by its transform (the move is picked up before the next step or
// query), but it takes part in events only against bodies and controllers.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct ColliderProxy;

/// Triangles in a collider's local space (unscaled): three indices per triangle.
struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

/// A collider's shape in its object's local space, before the object's scale is applied.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    bool upright = false;                      ///< ignore the object's rotation (the character controller)
    Vector3 center;                            ///< local offset of the shape's centre
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};     ///< Box
    float radius = 0.5f;                       ///< Sphere, Capsule
    float height = 2.0f;                       ///< Capsule: total height including both caps
    int axis = 1;                              ///< Capsule: 0 x, 1 y, 2 z (local)
    std::shared_ptr<const TriangleMesh> mesh;  ///< Mesh
    Vector3 meshScale = Vector3::one;          ///< Mesh: scale to apply to the vertices
};

class Collider : public Component {
  public:
    ~Collider() override;

    /// A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and never blocks anything.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    /// Fast kinematic triggers (bullets): before each step's events, a ray from the position at the
    /// previous step to the current one reports the first collider it crosses as an enter, so the
    /// trigger cannot pass through thin walls between two steps.
    bool sweptTrigger() const { return sweptTrigger_; }
    void SetSweptTrigger(bool swept);

    /// The nearest enabled Rigidbody on this object or an ancestor; null for static colliders and for
    /// character controllers.
    Rigidbody* attachedRigidbody() const;

    /// World-space axis-aligned box around the shape (empty at the object's position when the shape
    /// has no extent).
    Bounds bounds() const;
    /// The point of bounds() nearest to `point`; `point` itself when inside.
    Vector3 ClosestPointOnBounds(const Vector3& point) const;
    /// The point of the shape itself nearest to `point`; `point` itself when inside. Meshes answer
    /// with their bounds.
    Vector3 ClosestPoint(const Vector3& point) const;

    /// The shape in local space (before scale). Subclasses describe themselves.
    virtual ColliderShape shape() const = 0;

    /// World pose of the shape's centre (scale applied to the centre offset) and its world rotation.
    Vector3 WorldCenter() const;
    Quaternion WorldRotation() const;
    /// The shape with the object's lossy scale applied to its dimensions (centre unchanged).
    ColliderShape ScaledShape() const;

    void Inspect(Inspector& out) const override;

  protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    /// Call after any change of the shape or trigger flag: the world rebuilds it before its next use.
    void MarkShapeChanged();

  private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    ColliderProxy* proxy_ = nullptr;  // owned by the world while registered
    bool isTrigger_ = false;
    bool sweptTrigger_ = false;
};

}  // namespace engine
