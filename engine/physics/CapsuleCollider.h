#pragma once
// CapsuleCollider: a capsule along a local axis (`direction` 0 x, 1 y, 2 z). `height` is the total
// length including both caps; it never counts for less than 2 × radius.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() = default;
    CapsuleCollider(const Vector3& center, float radius, float height, int direction = 1)
        : center_(center), radius_(radius), height_(height), direction_(direction) {}

    const Vector3& center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void SetCenter(const Vector3& c);
    void SetRadius(float r);
    void SetHeight(float h);
    /// 0 x, 1 y, 2 z; other values are refused.
    void SetDirection(int axis);

    ColliderShape shape() const override;
    void Inspect(Inspector& out) const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
