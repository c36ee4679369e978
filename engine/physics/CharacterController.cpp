// CharacterController: the capsule's settings, and the move-and-slide that PhysicsWorld runs for it
// (see the header for the passes).

#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

// [SECTION] settings

void CharacterController::SetHeight(float h) {
    // Only negatives are stopped here; the minimum of two radii is applied in shape(), so height
    // and radius can be set in either order.
    height_ = Mathf::Max(h, 0.0f);
    MarkShapeChanged();
}

void CharacterController::SetRadius(float r) {
    radius_ = Mathf::Max(r, 0.0f);
    MarkShapeChanged();
}

void CharacterController::SetCenter(const Vector3& c) {
    center_ = c;
    MarkShapeChanged();
}

ColliderShape CharacterController::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = Mathf::Max(height_, 2.0f * radius_);
    // The mover sweeps with an identity rotation and finds the feet half a height straight below
    // the centre, so the capsule has to stand along y.
    s.axis = 1;
    s.upright = true;
    return s;
}

void CharacterController::Inspect(Inspector& out) const {
    out.Field("height", height_);
    out.Field("radius", radius_);
    out.Field("center", center_);
    out.Field("isGrounded", isGrounded());
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!isActiveAndEnabled()) {
        return CollisionFlags::None;
    }
    // One NaN or infinity would pass through the sweeps into the transform, so such a motion is
    // dropped and the last move's flags and velocity stay.
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::Warning("CharacterController.Move on '", gameObject().name, "': motion is not finite");
        return CollisionFlags::None;
    }
    return Runtime::Current().Get<PhysicsWorld>().MoveController(*this, motion);
}

// Ignores speed.y and builds up its own fall speed. The speed is updated before it is used: from
// rest with gravity -9.81 and dt 0.02 it becomes -0.1962, a drop of about 0.0039 m in that call.
// Landing sets it back to zero.
bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime;
    const float g = Runtime::Current().Get<PhysicsWorld>().gravity().y;
    fallSpeed_ += g * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    if (isGrounded()) {
        fallSpeed_ = 0.0f;
    }
    return isGrounded();
}

// [SECTION] move and slide

namespace {

// One contact met during a move, kept until the final pose is written, because behaviours are told
// only then.
struct MoveHit {
    ColliderProxy* proxy = nullptr;
    Vector3 point, normal, direction;
    float length = 0.0f;
};

struct SweepResult {
    bool hit = false;
    float moved = 0.0f;
    Vector3 normal;
};

// Collects the penetrations of the controller's capsule into solid colliders.
struct PenetrationCollector final : btCollisionWorld::ContactResultCallback {
    const PhysicsWorldImpl* impl = nullptr;
    const ColliderProxy* self = nullptr;
    std::uint32_t mask = 0;
    float deepest = 0.0f;
    btVector3 push{0, 0, 0};

    PenetrationCollector() {
        // All bits set, so the group and mask shut nothing out; the layer test in needsCollision
        // and addSingleResult decides.
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = -1;
    }
    // What addSingleResult would refuse is refused before the pair's narrowphase is run; a body is
    // decided part by part there.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() != kUserCollider) {
            return true;
        }
        const auto* cp = static_cast<const ColliderProxy*>(o->getUserPointer());
        return cp != self && !cp->trigger && ((mask >> (cp->layer & 31)) & 1u);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may pass the controller as either object of the pair, so the other side and its
        // part index are picked to match.
        const bool selfIs0 = w0->getCollisionObject() == self->object.get();
        const ColliderProxy* other = impl->ProxyOf(
            selfIs0 ? w1->getCollisionObject() : w0->getCollisionObject(), selfIs0 ? index1 : index0);
        if (!other || other == self || other->trigger || !((mask >> (other->layer & 31)) & 1u)) {
            return 0.0f;
        }
        // Bullet reports overlap as a negative distance: -0.03 is a depth of 0.03. Only the
        // deepest contact is kept, and overlaps up to 0.0001 are ignored.
        const float depth = -cp.getDistance();
        if (depth <= 1e-4f || depth <= deepest) {
            return 0.0f;
        }
        deepest = depth;
        // The normal points from B towards A, so it is negated when the controller is B; push then
        // leads out of the other collider.
        push = (selfIs0 ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * depth;
        return 0.0f;
    }
};

// Carries out one move on a plain position. Only Depenetrate touches the Bullet object; the sweeps
// take their pose from `pos`, so a failed attempt can be repeated from the same start.
class ControllerMover {
  public:
    // The slope limit becomes the smallest normal y that counts as ground: 45 degrees gives about
    // 0.7071, less 0.0001 so that a slope exactly at the limit still passes. The proxy's shape
    // must be convex, as the cast does not check it.
    ControllerMover(PhysicsWorldImpl& impl, ColliderProxy& self, const CharacterController& cc)
        : impl_(impl),
          self_(self),
          shape_(static_cast<const btConvexShape&>(*self.shape)),
          mask_(impl.layerMatrix[self.layer & 31]),
          skin_(std::max(cc.skinWidth, 1e-3f)),
          minWalkableY_(std::cos(Mathf::Clamp(cc.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad) - 1e-4f),
          stepOffset_(Mathf::Clamp(cc.stepOffset, 0.0f, cc.height())),
          halfHeight_(self.scaled.height * 0.5f) {}

    void Depenetrate(Vector3& pos) {
        // Each round resolves the deepest overlap only, so a corner between two walls takes
        // several; after four rounds some overlap may remain.
        for (int i = 0; i < 4; ++i) {
            // contactTest reads the pose from the object, so it has to follow `pos` each round;
            // MoveController sets the final pose.
            self_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
            PenetrationCollector pen;
            pen.impl = &impl_;
            pen.self = &self_;
            pen.mask = mask_;
            impl_.world.contactTest(self_.object.get(), pen);
            if (pen.deepest <= 0.0f) {
                break;
            }
            // One percent extra clears the surface instead of ending exactly on it.
            pos += FromBt(pen.push) * 1.01f;
        }
    }

    /// Runs the up, side and down passes from `pos`; false when a step-up should be undone.
    bool Passes(Vector3& pos, const Vector3& motion, bool useStep, CollisionFlags& flags,
                std::vector<MoveHit>& hits) {
        const Vector3 horizontal(motion.x, 0.0f, motion.z);
        const float up = std::max(motion.y, 0.0f);
        const float down = std::max(-motion.y, 0.0f);
        const float step = useStep ? stepOffset_ : 0.0f;
        // Taken before the up pass, so step heights are measured from where the feet started, not
        // from the raised capsule.
        const float feetY = pos.y - halfHeight_;
        // Up: the wanted rise plus the step allowance.
        float stepClimbed = 0.0f;
        if (up + step > 0.0f) {
            MoveHit hit;
            const SweepResult r = Sweep(pos, Vector3::up, up + step, hit);
            // Only a blocked wanted rise counts as hitting the ceiling. With up 0.2 and step 0.3,
            // stopping at 0.1 sets Above; stopping at 0.4 does not and leaves 0.2 climbed, which
            // the down pass takes back.
            if (r.hit && r.moved < up - 1e-5f) {
                flags |= CollisionFlags::Above;
                hits.push_back(hit);
            }
            stepClimbed = std::max(0.0f, r.moved - up);
        }
        // Side: slide along what is met; too steep counts as a wall.
        Vector3 remaining = horizontal;
        // Every hit uses up one of four slides, which bounds the work in tight corners. A sweep
        // without a hit has already moved the full remainder.
        for (int i = 0; i < 4 && remaining.sqrMagnitude() > 1e-12f; ++i) {
            const float len = remaining.magnitude();
            const Vector3 dir = remaining / len;
            MoveHit hit;
            const SweepResult r = Sweep(pos, dir, len, hit);
            if (!r.hit) {
                break;
            }
            hits.push_back(hit);
            const Vector3 rest = dir * (len - r.moved);
            // A walkable normal met higher than a step above the feet is the rounded capsule riding
            // up an edge: a wall, not a slope.
            if (r.normal.y >= minWalkableY_ && hit.point.y <= feetY + stepOffset_ + 1e-3f) {
                // The projection may gain height, which is how the capsule follows a ramp upwards.
                remaining = Vector3::ProjectOnPlane(rest, r.normal);
            } else {
                flags |= CollisionFlags::Sides;
                // The normal is flattened so that sliding along a wall cannot lift or lower the
                // capsule. A purely vertical normal leaves no wall direction, and the side pass
                // ends.
                const Vector3 wall = Vector3(r.normal.x, 0.0f, r.normal.z).normalized();
                if (wall == Vector3::zero) {
                    break;
                }
                remaining = Vector3::ProjectOnPlane(rest, wall);
                remaining.y = 0.0f;
            }
            // Stops once the slide no longer advances along the wanted motion, so the capsule does
            // not bounce back and forth in a corner.
            if (Vector3::Dot(remaining, horizontal) <= 0.0f) {
                break;
            }
        }
        // Down: the wanted fall plus the climbed step.
        const float descend = down + stepClimbed;
        // With neither a fall nor a climb no ground is looked for, so Below stays unset.
        if (descend <= 0.0f) {
            return true;
        }
        MoveHit hit;
        const SweepResult r = Sweep(pos, Vector3::down, descend, hit);
        if (!r.hit) {
            return true;
        }
        hits.push_back(hit);
        const bool edgeWithinStep =
            hit.point.y <= feetY + stepOffset_ + 1e-3f && WalkableBelow(hit.point, horizontal, pos);
        if (r.normal.y >= minWalkableY_ || edgeWithinStep) {
            flags |= CollisionFlags::Below;
            return true;
        }
        // Needs a climbed step, so a run with useStep false cannot get here: its up sweep is no
        // longer than the wanted rise.
        if (stepClimbed > 0.0f) {
            return false;  // stepped onto something too steep: undo the step
        }
        flags |= CollisionFlags::Sides;
        // The unused fall is turned along the steep surface so the capsule slides off. With 0.3
        // left on a 60 degree slope, the slide is about 0.26 long.
        const Vector3 slide = Vector3::ProjectOnPlane(Vector3::down * (descend - r.moved), r.normal);
        if (slide.sqrMagnitude() > 1e-12f) {
            MoveHit slideHit;
            const SweepResult s = Sweep(pos, slide.normalized(), slide.magnitude(), slideHit);
            if (s.hit) {
                hits.push_back(slideHit);
                if (s.normal.y >= minWalkableY_) {
                    flags |= CollisionFlags::Below;
                }
            }
        }
        return true;
    }

  private:
    // A contact on an edge has a slanted normal though the ground beside it may be flat: probe the
    // surface just past the contact point, along the motion and towards the capsule's axis.
    bool WalkableBelow(const Vector3& point, const Vector3& horizontal, const Vector3& centre) {
        constexpr float kProbe = 0.02f;
        Vector3 towardAxis(centre.x - point.x, 0.0f, centre.z - point.z);
        // Either offset can be zero, when there is no horizontal motion or the contact lies right
        // under the axis; that probe is skipped.
        const Vector3 offsets[2] = {horizontal.normalized() * kProbe, towardAxis.normalized() * kProbe};
        for (const Vector3& offset : offsets) {
            if (offset == Vector3::zero) {
                continue;
            }
            // The ray runs from 0.05 above the contact height to 0.05 below it, so only a surface
            // near that height can make the edge walkable.
            const Vector3 from = point + offset + Vector3::up * 0.05f;
            QueryHit q;
            if (impl_.RayClosest(from, from + Vector3::down * 0.1f, mask_, false, &self_, q) &&
                q.normal.y >= minWalkableY_) {
                return true;
            }
        }
        return false;
    }

    // Moves `pos` along `dir` by up to `length`, stopping `skin` short of the first obstacle. An obstacle
    // within the skin beyond the full length still counts as touched.
    SweepResult Sweep(Vector3& pos, const Vector3& dir, float length, MoveHit& hit) {
        SweepResult r;
        // A negligible length reports no hit and leaves both `pos` and `hit` untouched.
        if (length <= 1e-7f) {
            return r;
        }
        const float reach = length + skin_;
        const btTransform from(btQuaternion::getIdentity(), ToBt(pos));
        const btTransform to(btQuaternion::getIdentity(), ToBt(pos + dir * reach));
        QueryHit q;
        if (!impl_.SweepClosest(shape_, from, to, mask_, false, &self_, true, q)) {
            pos += dir * length;
            r.moved = length;
            return r;
        }
        // With length 0.5 and skin 0.02 the reach is 0.52; a hit at fraction 0.5 lies 0.26 away,
        // so the capsule travels 0.24. The lower clamp keeps it from backing up when it starts
        // inside the skin.
        const float travel = Mathf::Clamp(q.fraction * reach - skin_, 0.0f, length);
        pos += dir * travel;
        r.hit = true;
        r.moved = travel;
        r.normal = q.normal;
        hit.proxy = q.proxy;
        hit.point = q.point;
        hit.normal = q.normal;
        hit.direction = dir;
        hit.length = travel;
        return r;
    }

    PhysicsWorldImpl& impl_;
    ColliderProxy& self_;
    const btConvexShape& shape_;
    std::uint32_t mask_;
    float skin_;
    float minWalkableY_;
    float stepOffset_;
    float halfHeight_;
};

}  // namespace

CollisionFlags PhysicsWorld::MoveController(CharacterController& controller, const Vector3& motion) {
    PhysicsWorldImpl& impl = *impl_;
    impl.SyncTransforms();
    ColliderProxy* self = controller.proxy_;
    if (!self || !self->object || !self->shape) {
        return CollisionFlags::None;
    }

    ControllerMover mover(impl, *self, controller);
    // Read before Depenetrate, so the push out of overlaps is part of the delta and of the
    // reported velocity.
    const Vector3 start = FromBt(self->world.getOrigin());
    Vector3 begin = start;
    mover.Depenetrate(begin);
    // Stepping needs ground from the previous move and some horizontal motion, so an airborne
    // controller does not climb ledges.
    const bool canStep = controller.isGrounded() && (motion.x * motion.x + motion.z * motion.z) > 1e-12f &&
                         controller.stepOffset > 0.0f;
    Vector3 pos = begin;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<MoveHit> hits;
    if (!mover.Passes(pos, motion, canStep, flags, hits)) {
        // The failed attempt has already changed all three, so they are reset before the passes
        // run again without a step. That second run always succeeds, so its result is not checked.
        pos = begin;
        flags = CollisionFlags::None;
        hits.clear();
        mover.Passes(pos, motion, false, flags, hits);
    }

    // Write the result back: transform, Bullet object, pose cache.
    const Vector3 delta = pos - start;
    Transform& t = controller.transform();
    // The proxy's origin is the capsule's centre, which may be offset from the transform, so the
    // difference is added rather than the position copied.
    t.SetPosition(t.position() + delta);
    self->world.setOrigin(ToBt(pos));
    self->object->setWorldTransform(self->world);
    impl.UpdateMovedAabb(*self->object, self->aabb);
    // Captured after SetPosition, so the cache holds the moved pose.
    self->chain.Capture(t);
    self->worldKept = true;
    // Stored before the callbacks, so a behaviour that asks sees this move's result.
    controller.collisionFlags_ = flags;
    controller.velocity_ = Time::deltaTime > 0.0f ? delta / Time::deltaTime : Vector3::zero;

    // Tell the controller's behaviours what it touched; any of them may change or destroy anything.
    std::vector<Ref<Collider>> touched;
    // References to all colliders and behaviours are taken before the first callback; the raw
    // proxy pointers in `hits` are not followed after that.
    for (const MoveHit& h : hits) {
        touched.emplace_back(h.proxy->collider);
    }
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : controller.gameObject().GetComponents<Behaviour>()) {
        receivers.emplace_back(b);
    }
    const Ref<CharacterController> selfRef(controller);
    for (size_t i = 0; i < hits.size(); ++i) {
        for (const Ref<Behaviour>& ref : receivers) {
            Collider* other = touched[i].get();
            CharacterController* cc = selfRef.get();
            Behaviour* b = ref.get();
            // Checked anew for each receiver, as the previous callback may have ended any of them.
            // The break leaves this hit only; if the controller is gone, the later hits end here
            // as well.
            if (!cc || !cc->isActiveAndEnabled() || !other) {
                break;
            }
            if (!b || !b->gameObject().activeInHierarchy()) {
                continue;
            }
            ControllerColliderHit hit;
            hit.controller = cc;
            hit.collider = other;
            hit.point = hits[i].point;
            hit.normal = hits[i].normal;
            hit.moveDirection = hits[i].direction;
            hit.moveLength = hits[i].length;
            // A throwing behaviour is logged and the remaining receivers still get their calls.
            try {
                b->OnControllerColliderHit(hit);
            } catch (const std::exception& e) {
                Log::Error(b->TypeName(), ".OnControllerColliderHit on '", b->gameObject().name,
                           "' threw: ", e.what());
            }
        }
    }
    // The local value is returned, so a nested Move in a callback does not alter what this caller
    // gets.
    return flags;
}

}  // namespace engine
