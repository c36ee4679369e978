/*
 * Connects the component to its Bullet body, which exists only while a PhysicsWorld has it
 * registered through proxy_. Settings are stored here and marked with a revision for the world to
 * apply later, while velocities and forces go straight to the Bullet body. Those direct calls
 * fetch the body through Live, which first flushes pending work, and do nothing when there is no
 * body. Move targets are stored here too and queued with the world.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

// The live Bullet body of a registered Rigidbody (pending registrations are resolved first).
btRigidBody* Live(BodyProxy* proxy) {
    if (!proxy) {
        return nullptr;
    }
    proxy->world->FlushPending();
    return proxy->rb.get();
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (!proxy_) {
        return;
    }
    // The runtime or its world may already be gone at destruction, so both are looked up in forms
    // that can return null.
    if (Runtime* rt = Runtime::CurrentOrNull()) {
        if (auto* world = rt->Find<PhysicsWorld>()) {
            world->Remove(*this);
        }
    }
}

void Rigidbody::OnEnable() {
    Runtime::Current().Get<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = Runtime::Current().Find<PhysicsWorld>()) {
        world->Remove(*this);
    }
}

// --- Settings: bump the revision; the world applies it before the next step or query. ---

void Rigidbody::SettingsChanged() {
    ++settingsRevision_;
    // Without a proxy only the revision moves on, as there is no world to notify yet.
    if (proxy_) {
        proxy_->world->pendingWork = true;
    }
}

namespace {
// NaN and infinities give the fallback, other values are raised to at least lo: SetMass(0) stores
// 1e-4, SetMass(NaN) stores 1, and SetDrag(-2) stores 0.
float Sanitised(float v, float fallback, float lo) {
    return std::isfinite(v) ? Mathf::Max(v, lo) : fallback;
}
}  // namespace

void Rigidbody::SetMass(float kg) {
    mass_ = Sanitised(kg, 1.0f, 1e-4f);
    SettingsChanged();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again leaves the revision alone, so the world gets no needless work.
    if (kinematic == isKinematic_) {
        return;
    }
    isKinematic_ = kinematic;
    SettingsChanged();
}
void Rigidbody::SetUseGravity(bool use) {
    if (use == useGravity_) {
        return;
    }
    useGravity_ = use;
    SettingsChanged();
}
void Rigidbody::SetDrag(float perSecond) {
    drag_ = Sanitised(perSecond, 0.0f, 0.0f);
    SettingsChanged();
}
void Rigidbody::SetAngularDrag(float perSecond) {
    angularDrag_ = Sanitised(perSecond, 0.0f, 0.0f);
    SettingsChanged();
}
void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    SettingsChanged();
}

// --- State ---

Vector3 Rigidbody::velocity() const {
    const btRigidBody* rb = Live(proxy_);
    return rb ? FromBt(rb->getLinearVelocity()) : Vector3::zero;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    btRigidBody* rb = Live(proxy_);
    // Live returns null for a null proxy_, so testing rb first makes the read of proxy_->kinematic
    // valid. NaN or infinity is dropped here because it would spread through the solver.
    if (!rb || proxy_->kinematic || !Finite(v)) {
        return;
    }
    rb->setLinearVelocity(ToBt(v));
    // Bullet does not integrate a sleeping body, so without this the new velocity would have no
    // effect until something else woke it.
    rb->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* rb = Live(proxy_);
    return rb ? FromBt(rb->getAngularVelocity()) : Vector3::zero;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    btRigidBody* rb = Live(proxy_);
    if (!rb || proxy_->kinematic || !Finite(w)) {
        return;
    }
    rb->setAngularVelocity(ToBt(w));
    rb->activate(true);
}

// An idle body's pose in Bullet is where it last met something; its transform is where it is.
Vector3 Rigidbody::position() const {
    const btRigidBody* rb = Live(proxy_);
    return rb && !proxy_->idle ? FromBt(rb->getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    const btRigidBody* rb = Live(proxy_);
    return rb && !proxy_->idle ? FromBt(rb->getWorldTransform().getRotation()) : transform().rotation();
}

// --- Forces ---

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* rb = Live(proxy_);
    if (!rb || proxy_->kinematic || !Finite(force)) {
        return;
    }
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            rb->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides a force by the mass, so multiplying by it first cancels that out: 3
            // m/s² on a 2 kg body becomes 6 N, which gives 3 m/s² again.
            rb->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            rb->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            rb->applyCentralImpulse(f * mass_);
            break;
    }
    rb->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* rb = Live(proxy_);
    if (!rb || proxy_->kinematic || !Finite(torque)) {
        return;
    }
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            rb->applyTorque(t);
            break;
        case ForceMode::Impulse:
            rb->applyTorqueImpulse(t);
            break;
        case ForceMode::Acceleration:
            // Changes the spin directly, so the inertia plays no part: 10 rad/s² over a 0.02 s
            // step adds 0.2 rad/s. The angular factor multiplies each axis, so an axis whose
            // factor is 0 gets nothing.
            rb->setAngularVelocity(rb->getAngularVelocity() +
                                   t * rb->getAngularFactor() * Time::fixedDeltaTime);
            break;
        case ForceMode::VelocityChange:
            rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
            break;
    }
    rb->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    btRigidBody* rb = Live(proxy_);
    if (!rb || proxy_->kinematic || !Finite(force) || !Finite(worldPoint)) {
        return;
    }
    const btVector3 f = ToBt(force);
    // Bullet takes the point as an offset from the centre of mass, in world axes.
    const btVector3 rel = ToBt(worldPoint) - rb->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            rb->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            rb->applyForce(f * mass_, rel);
            break;
        case ForceMode::Impulse:
            rb->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            rb->applyImpulse(f * mass_, rel);
            break;
    }
    rb->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* rb = Live(proxy_);
    if (!rb || proxy_->kinematic || !std::isfinite(force) || !Finite(position)) {
        return;
    }
    proxy_->world->SyncTransforms();  // the bounds below read the current colliders
    const Vector3 com = FromBt(rb->getCenterOfMassPosition());
    // A body without colliders is treated as a point at its centre of mass.
    Vector3 nearest = com;
    float distance = Vector3::Distance(position, com);
    if (!proxy_->children.empty()) {
        distance = std::numeric_limits<float>::infinity();
        for (const ColliderProxy* cp : proxy_->children) {
            const Vector3 p = cp->collider->ClosestPointOnBounds(position);
            const float d = Vector3::Distance(position, p);
            if (d < distance) {
                distance = d;
                nearest = p;
            }
        }
    }
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // Falls linearly from full force at the blast to none at the radius: with radius 10 and
    // distance 4 the factor is 0.6. A radius of 0 or less gives full force at any distance.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Lowering the centre tilts the push upwards; the distance and falloff above still use the
    // real blast position.
    const Vector3 centre = position - Vector3::up * upwardsModifier;
    Vector3 dir = (nearest - centre).normalized();
    // There is no direction when the nearest point coincides with the lowered centre. The centre
    // of mass is tried next, then straight up, so the force is not lost.
    if (dir == Vector3::zero) {
        dir = (com - centre).normalized();
    }
    if (dir == Vector3::zero) {
        dir = Vector3::up;
    }
    AddForceAtPosition(dir * (force * falloff), nearest, mode);
}

// --- Kinematic motion ---

void Rigidbody::MovePosition(const Vector3& p) {
    if (!Finite(p)) {
        return;
    }
    // The target is kept even without a proxy; only a registered body is queued with the world. A
    // second call before the step replaces the first target.
    movePosition_ = p;
    hasMovePosition_ = true;
    if (proxy_) {
        proxy_->world->QueueMoveTarget(*proxy_);
    }
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    moveRotation_ = q.normalized();
    hasMoveRotation_ = true;
    if (proxy_) {
        proxy_->world->QueueMoveTarget(*proxy_);
    }
}

// --- Sleep ---

void Rigidbody::Sleep() {
    btRigidBody* rb = Live(proxy_);
    if (!rb || proxy_->kinematic) {
        return;
    }
    // Sleeping alone would keep the old velocities, and the body would carry on with them when
    // woken.
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* rb = Live(proxy_)) {
        // Must be tested before activate, after which the body would already count as active and
        // the movers would not be refreshed.
        if (!rb->isActive() && rb->isKinematicObject()) {
            proxy_->world->world.MoversChanged();  // an idle body joins the step's movers
        }
        rb->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* rb = Live(proxy_);
    // An idle kinematic body is inactive in Bullet as well, but is not reported as sleeping.
    return rb && !isKinematic_ && !rb->isActive();
}

void Rigidbody::Inspect(Inspector& out) const {
    out.Field("mass", mass_);
    out.Field("isKinematic", isKinematic_);
    out.Field("useGravity", useGravity_);
    out.Field("drag", drag_);
    // Goes through Live, so inspecting a registered body also flushes the world's pending work.
    out.Field("velocity", velocity());
}

}  // namespace engine
