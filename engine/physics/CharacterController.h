#pragma once
// CharacterController: an upright capsule moved by code, not by forces. Move(delta) sweeps the
// capsule through the world and slides along what it meets:
//   1. a depenetration pass pushes it out of solid colliders it already overlaps;
//   2. an up pass climbs `stepOffset` (only when it stood on the ground and moves sideways) plus any
//      upward part of the motion;
//   3. a side pass slides the horizontal part along walls; slopes steeper than `slopeLimit` act as
//      walls;
//   4. a down pass descends the climbed step plus any downward part of the motion, landing on ground
//      no steeper than `slopeLimit` (steeper ground is slid down and counts as Sides).
// The capsule keeps `skinWidth` away from surfaces. Triggers never block it; it still enters and
// leaves trigger volumes like a body does (events come after the next fixed step).
//
// The controller is a Collider (queries and triggers see it) with no body. When its object is a child
// of a moving platform it rides along through the hierarchy. The capsule never turns with the object.
// Setting the transform's position directly works at any time; switching the controller off and on
// around it, as the game does for a warp, is harmless.

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct ControllerColliderHit;

class CharacterController : public Collider {
  public:
    CharacterController() = default;

    // --- Capsule (local, metres; changes apply to the next move) ---
    float height() const { return height_; }
    float radius() const { return radius_; }
    const Vector3& center() const { return center_; }
    void SetHeight(float h);
    void SetRadius(float r);
    void SetCenter(const Vector3& c);
    /// Highest step climbed without a jump, metres (clamped to <= height).
    float stepOffset = 0.3f;
    /// Steepest walkable ground, degrees from horizontal.
    float slopeLimit = 45.0f;
    /// Gap kept between the capsule and what it touches, metres.
    float skinWidth = 0.08f;

    /// Moves by `motion` (world metres) as described above. Delivers OnControllerColliderHit to the
    /// behaviours of this object for each obstacle touched, after the move. Does nothing while the
    /// controller is off.
    CollisionFlags Move(const Vector3& motion);
    /// Moves with `speed` (metres per second; y is ignored) for this frame's deltaTime under the
    /// world's gravity, which accumulates while airborne. Returns isGrounded.
    bool SimpleMove(const Vector3& speed);

    /// The ground was touched by the last move.
    bool isGrounded() const { return Any(collisionFlags_ & CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    /// Displacement of the last move divided by the frame time, metres per second.
    const Vector3& velocity() const { return velocity_; }

    ColliderShape shape() const override;
    void Inspect(Inspector& out) const override;

  private:
    friend class PhysicsWorld;
    float height_ = 2.0f;
    float radius_ = 0.5f;
    Vector3 center_;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;  // SimpleMove's accumulated vertical speed, m/s
};

}  // namespace engine
