#pragma once
// Joint: ties this object's Rigidbody to `connectedBody` (or to the world when that is null). Fields
// are read when the joint is made: when it is enabled and both bodies are in the world; switch the
// joint off and on to apply new values. The joint's frame is `anchor` (local point of this object) with
// `axis` (local direction); the connected side is taken from where the bodies are at that moment.
// Colliders of the two joined bodies do not collide unless `enableCollision` is set.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct JointProxy;

class Joint : public Component {
  public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;                 ///< local point of this object, metres
    Vector3 axis = Vector3::right;  ///< local primary axis (hinge axis, twist axis)
    bool enableCollision = false;

    enum class Kind { Fixed, Hinge, Character };
    virtual Kind kind() const = 0;

    void Inspect(Inspector& out) const override;

  protected:
    Joint() = default;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    JointProxy* proxy_ = nullptr;
};

}  // namespace engine
