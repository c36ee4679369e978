#pragma once
// BoxCollider: an oriented box; `center` and `size` in the object's local space (metres, before scale).

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    BoxCollider(const Vector3& center, const Vector3& size) : center_(center), size_(size) {}

    const Vector3& center() const { return center_; }
    const Vector3& size() const { return size_; }
    void SetCenter(const Vector3& c);
    /// Each axis is clamped to >= 0.
    void SetSize(const Vector3& s);

    ColliderShape shape() const override;
    void Inspect(Inspector& out) const override;

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

}  // namespace engine
