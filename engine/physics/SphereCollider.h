#pragma once
// SphereCollider: `center` in local space, `radius` in metres (scaled by the largest axis of the
// object's scale).

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    SphereCollider() = default;
    SphereCollider(const Vector3& center, float radius) : center_(center), radius_(radius) {}

    const Vector3& center() const { return center_; }
    float radius() const { return radius_; }
    void SetCenter(const Vector3& c);
    /// Clamped to >= 0.
    void SetRadius(float r);

    ColliderShape shape() const override;
    void Inspect(Inspector& out) const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
