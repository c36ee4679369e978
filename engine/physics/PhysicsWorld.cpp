// PhysicsWorld: registry of colliders, bodies and joints; pose synchronisation; the fixed step.
// Events are in PhysicsWorldEvents.cpp, queries in PhysicsWorldQueries.cpp.
//
// [SECTION] service
// [SECTION] registration
// [SECTION] building Bullet objects
// [SECTION] pose synchronisation
// [SECTION] the step

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerPairAlgorithm.h"

namespace engine {

namespace {

// Compares the bits of x, y and z and leaves out the fourth, unused scalar. Unlike ==, it tells 0
// from -0 and finds a NaN equal to the same NaN, which is what "nothing was written here" needs.
bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0;
}

bool SameBits(const btTransform& a, const btTransform& b) {
    return SameBits(a.getOrigin(), b.getOrigin()) && SameBits(a.getBasis()[0], b.getBasis()[0]) &&
           SameBits(a.getBasis()[1], b.getBasis()[1]) && SameBits(a.getBasis()[2], b.getBasis()[2]);
}

// Equal within 1e-5 for the origin and for each basis row. Lengths are compared squared: an origin
// off by 0.00002 gives 4e-10, above the limit of 1e-10, so the poses count as different.
bool Near(const btTransform& a, const btTransform& b) {
    constexpr float kTol = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > kTol * kTol) {
        return false;
    }
    for (int r = 0; r < 3; ++r) {
        if ((a.getBasis()[r] - b.getBasis()[r]).length2() > kTol * kTol) {
            return false;
        }
    }
    return true;
}

// A frame whose `primary` column (0 x, 1 y, 2 z) points along `axis`.
btMatrix3x3 BasisAlong(const btVector3& axisIn, int primary) {
    // An axis of almost no length can't be normalised, so it falls back to x.
    btVector3 axis = axisIn.length2() > 1e-12f ? axisIn.normalized() : btVector3(1, 0, 0);
    // The helper must not be parallel to the axis or the cross product vanishes; once the axis is
    // within 0.9 of vertical, x takes the place of y.
    btVector3 helper = std::fabs(axis.y()) < 0.9f ? btVector3(0, 1, 0) : btVector3(1, 0, 0);
    btVector3 second = helper.cross(axis).normalized();
    btVector3 third = axis.cross(second);
    // Placing the three vectors in cyclic order keeps the frame right-handed whichever column is
    // primary. For axis (0,0,1) and primary 2, second is (1,0,0) in column 0 and third is (0,1,0)
    // in column 1, which gives the identity.
    btVector3 cols[3];
    cols[primary] = axis;
    cols[(primary + 1) % 3] = second;
    cols[(primary + 2) % 3] = third;
    return btMatrix3x3(cols[0].x(), cols[1].x(), cols[2].x(), cols[0].y(), cols[1].y(), cols[2].y(),
                       cols[0].z(), cols[1].z(), cols[2].z());
}

template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

PairDispatcher::PairDispatcher(btCollisionConfiguration* config, PhysicsWorldImpl& world)
    : btCollisionDispatcher(config), impl(world) {
    setNearCallback(&PairDispatcher::NearCallback);
}

// Gives a new pair the trigger algorithm where that one serves it. This has to come before
// Bullet's default callback, which makes an algorithm of its own for any pair that needs collision
// and still has none. A pair that already has an algorithm goes straight on.
void PairDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                  const btDispatcherInfo& info) {
    if (!pair.m_algorithm) {
        const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (dispatcher.needsCollision(&a, &b) && TriggerPairAlgorithm::Serves(a, b)) {
            TriggerPairAlgorithm::AttachTo(pair, dispatcher, static_cast<PairDispatcher&>(dispatcher).impl);
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Bullet asks this for each candidate pair in place of its group and mask test, so PairAllowed
// alone decides which pairs exist.
bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    return impl->PairAllowed(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                             *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

// [SECTION] service

PhysicsWorldImpl::PhysicsWorldImpl(Runtime& rt) : runtime(rt) {
    // All bits set: every layer collides with every other until IgnoreLayerCollision clears some.
    std::fill(std::begin(layerMatrix), std::end(layerMatrix), 0xFFFFFFFFu);
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBt(gravity));
    // Static objects are updated by hand when they move; the step refreshes only active ones.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Transforms can outlive the world, so the slot numbers it wrote into them are taken back. A
    // transform listed in watchedUnslotted carries another world's number, which must stay.
    for (const WatchedTransform& w : watched) {
        if (w.transform && !watchedUnslotted.contains(w.transform)) {
            w.transform->SetMirrorSlot(0);
        }
    }
    // Constraints refer to the rigid bodies and go first. DestroyJoint also edits the bodies'
    // joint lists, so the body proxies must still be alive; the same holds for Detach in the next
    // loop.
    for (auto& jp : joints) {
        DestroyJoint(*jp);
    }
    for (auto& cp : colliders) {
        Detach(*cp);
        cp->collider->proxy_ = nullptr;
    }
    for (auto& bp : bodies) {
        if (bp->inWorld) {
            world.removeRigidBody(bp->rb.get());
        }
        bp->body->proxy_ = nullptr;
    }
    for (auto& jp : joints) {
        jp->joint->proxy_ = nullptr;
    }
}

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<PhysicsWorldImpl>(runtime)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedStep(float dt) {
    impl_->Step(dt);
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(ToBt(g));
    for (auto& bp : impl_->bodies) {
        bp->settingsRevision = ~0u;  // re-applies each body's own gravity
    }
    // The bodies are only marked here; the next FlushPending sees that their revision differs and
    // runs ApplySettings on them.
    impl_->pendingWork = true;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layers must be 0..31 (got ", a, ", ", b, ")");
        return;
    }
    // An out of range layer has been turned away above; GetIgnoreLayerCollision would report it as
    // ignored.
    if (GetIgnoreLayerCollision(a, b) == ignore) {
        return;  // no pair changes: nothing is refiltered, no body on the layers is woken
    }
    // The matrix is kept symmetric, so both rows change: ignoring 3 and 5 clears bit 5 of row 3
    // and bit 3 of row 5. PairAllowed may then ask in either order.
    auto set = [&](int row, int col) {
        if (ignore) {
            impl_->layerMatrix[row] &= ~(1u << col);
        } else {
            impl_->layerMatrix[row] |= 1u << col;
        }
    };
    set(a, b);
    set(b, a);
    // Existing pairs of the two layers must go: rebuild every object on them.
    for (auto& cp : impl_->colliders) {
        // Colliders are only marked, and get rebuilt in the next flush; bodies leave and re-enter
        // the world right below. Either way Bullet drops the old pairs and filters new ones with
        // the matrix as it is now.
        if (cp->layer == a || cp->layer == b) {
            cp->pending = true;
        }
    }
    for (auto& bp : impl_->bodies) {
        if ((bp->layer == a || bp->layer == b) && bp->inWorld) {
            impl_->RemoveBodyFromWorld(*bp);
            impl_->AddBodyToWorld(*bp);
        }
    }
    impl_->pendingWork = true;
}

// Layers outside 0..31 count as ignored, since LayersCollide answers false for them.
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return !LayersCollide(a, b);
}

std::uint32_t PhysicsWorld::CollisionMask(int layer) const {
    return layer < 0 || layer > 31 ? 0u : impl_->layerMatrix[layer];
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        return false;
    }
    return impl_->LayersCollide(a, b);
}

void PhysicsWorld::SyncTransforms() {
    impl_->SyncTransforms();
}

int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}
int PhysicsWorld::jointCount() const {
    return static_cast<int>(impl_->joints.size());
}
int PhysicsWorld::pairCount() const {
    return static_cast<int>(impl_->pairs.size());
}

// [SECTION] registration

void PhysicsWorld::Add(Collider& collider) {
    // Adding twice does nothing. The Bullet object is not made here: the proxy is only listed and
    // watched, and the next FlushPending builds from it.
    if (collider.proxy_) {
        return;
    }
    auto cp = std::make_unique<ColliderProxy>();
    cp->collider = &collider;
    cp->transform = &collider.transform();
    cp->controller = dynamic_cast<CharacterController*>(&collider);
    // Serials grow with registration and are never given out twice, which gives sorted work a
    // fixed order that doesn't depend on addresses.
    cp->serial = impl_->nextSerial++;
    // A fast trigger's first sweep starts where it was switched on, even if it moves before the step.
    cp->sweptFrom = collider.WorldCenter();
    cp->sweptValid = true;
    collider.proxy_ = cp.get();
    impl_->Watch(*cp);
    impl_->colliders.push_back(std::move(cp));
    impl_->pendingWork = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderProxy* cp = collider.proxy_;
    if (!cp) {
        return;
    }
    impl_->DestroyCollider(*cp);
}

void PhysicsWorld::Add(Rigidbody& body) {
    // Registers the body only; FlushPending later creates the Bullet body, applies its settings
    // and puts it into the world.
    if (body.proxy_) {
        return;
    }
    auto bp = std::make_unique<BodyProxy>();
    bp->body = &body;
    bp->transform = &body.transform();
    bp->world = impl_.get();
    bp->serial = impl_->nextSerial++;
    body.proxy_ = bp.get();
    impl_->Watch(*bp);
    if (body.hasMovePosition_ || body.hasMoveRotation_) {
        impl_->QueueMoveTarget(*bp);  // asked for before it was switched on
    }
    impl_->bodies.push_back(std::move(bp));
    impl_->bodyOrderDirty = true;
    // Colliders at or below this object may have been static or parts of a body further up. They
    // are resolved again so that FindBodyFor can choose this one.
    impl_->MarkSubtreePending(body.transform());
    impl_->pendingWork = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    BodyProxy* bp = body.proxy_;
    if (!bp) {
        return;
    }
    impl_->DestroyBody(*bp);
}

void PhysicsWorld::Add(Joint& joint) {
    // The constraint is tried for in FlushPending, and again in later flushes that have work,
    // until both bodies are in the world.
    if (joint.proxy_) {
        return;
    }
    auto jp = std::make_unique<JointProxy>();
    jp->joint = &joint;
    joint.proxy_ = jp.get();
    impl_->joints.push_back(std::move(jp));
    impl_->pendingWork = true;
}

void PhysicsWorld::Remove(Joint& joint) {
    JointProxy* jp = joint.proxy_;
    if (!jp) {
        return;
    }
    // DestroyJoint leaves the proxy listed, because a joint that merely lost a body has to wait
    // for it; a removed joint is unlisted here as well.
    impl_->DestroyJoint(*jp);
    joint.proxy_ = nullptr;
    std::erase_if(impl_->joints, [&](const std::unique_ptr<JointProxy>& p) { return p.get() == jp; });
}

// Takes the collider out at once and destroys its proxy, so `cp` must not be used after the last
// line. Its touching pairs are dropped without further events from here.
void PhysicsWorldImpl::DestroyCollider(ColliderProxy& cp) {
    Unwatch(cp);
    DropPairsOf(cp);
    ListSwept(cp, false);
    Detach(cp);
    // The shape can't be freed yet: Detach only marks a body's compound as dirty, and that
    // compound points at the shape until FlushPending rebuilds it.
    if (cp.shape) {
        shapeGraveyard.push_back(std::move(cp.shape));
    }
    cp.collider->proxy_ = nullptr;
    std::erase_if(colliders, [&](const std::unique_ptr<ColliderProxy>& p) { return p.get() == &cp; });
}

void PhysicsWorldImpl::DestroyBody(BodyProxy& bp) {
    // An idle body has already been unwatched, and a second Unwatch would upset the pairing of
    // Watch and Unwatch calls on its transform.
    if (!bp.idle) {
        Unwatch(bp);
    }
    if (bp.moveQueued) {
        EraseValue(moveTargets, &bp);
    }
    // Joints wait for the body to come back; colliders fall back to static or a body further up.
    for (JointProxy* jp : std::vector<JointProxy*>(bp.joints)) {
        DestroyJoint(*jp);
    }
    // Walks a copy, since Detach erases each collider from the body's own list. Detached colliders
    // are marked pending so that they look for another body in the next flush.
    for (ColliderProxy* cp : std::vector<ColliderProxy*>(bp.children)) {
        Detach(*cp);
        cp->pending = true;
    }
    for (ColliderProxy* cp : std::vector<ColliderProxy*>(bp.followers)) {
        Detach(*cp);
        cp->pending = true;
    }
    // Joints have been destroyed by now, so no constraint in the world still refers to the body
    // being removed.
    if (bp.inWorld) {
        world.removeRigidBody(bp.rb.get());
    }
    if (bp.compound) {
        compoundGraveyard.push_back(std::move(bp.compound));
    }
    if (bp.idleCheckQueued) {  // also by the detaching above
        EraseValue(idleChecks, &bp);
    }
    bp.body->proxy_ = nullptr;
    // The depth list holds plain pointers and must forget the body before its owner in `bodies` is
    // erased, which destroys `bp`.
    EraseValue(bodiesByDepth, &bp);
    std::erase_if(bodies, [&](const std::unique_ptr<BodyProxy>& p) { return p.get() == &bp; });
    pendingWork = true;
}

void PhysicsWorldImpl::MarkSubtreePending(Transform& root) {
    // Only marks the colliders; the caller has to set pendingWork, or the flush won't look at
    // them. Colliders without a proxy are not registered here and are passed over.
    for (Collider* c : root.gameObject().GetComponentsInChildren<Collider>(true)) {
        if (c->proxy_) {
            c->proxy_->pending = true;
        }
    }
}

// Keeps sweptTriggers sorted by serial. Serials are unique and cp.swept says whether the collider
// is listed, so the binary search finds either its own entry to erase or the place to insert it.
void PhysicsWorldImpl::ListSwept(ColliderProxy& cp, bool swept) {
    if (swept == cp.swept) {
        return;
    }
    cp.swept = swept;
    auto bySerial = [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; };
    const auto at = std::lower_bound(sweptTriggers.begin(), sweptTriggers.end(), &cp, bySerial);
    if (!swept) {
        sweptTriggers.erase(at);
        return;
    }
    sweptTriggers.insert(at, &cp);
    if (cp.resolvedOnce) {
        cp.sweptFrom = FromBt(cp.world.getOrigin());  // turned swept trigger: from where it last was
    }
}

void PhysicsWorldImpl::DropPairsOf(const ColliderProxy& cp) {
    std::erase_if(pairs, [&](const TouchPair& p) { return p.a == &cp || p.b == &cp; });
}

// Turns a Bullet object back into the collider behind it. A standalone object carries its proxy; a
// body needs the child index, which matches the order of `children`. With three parts, index 2
// gives the third, while -1 or an index out of range gives the first, as when the body uses its
// only part's shape without a compound.
ColliderProxy* PhysicsWorldImpl::ProxyOf(const btCollisionObject* object, int childIndex) const {
    if (!object) {
        return nullptr;
    }
    if (object->getUserIndex() == kUserCollider) {
        return static_cast<ColliderProxy*>(object->getUserPointer());
    }
    if (object->getUserIndex() != kUserBody) {
        return nullptr;
    }
    auto* bp = static_cast<BodyProxy*>(object->getUserPointer());
    if (bp->children.empty()) {
        return nullptr;
    }
    if (childIndex < 0 || childIndex >= static_cast<int>(bp->children.size())) {
        return bp->children.front();
    }
    return bp->children[static_cast<size_t>(childIndex)];
}

// Searches the collider's own object first and then its ancestors, so the nearest body wins. One
// that is switched off or not registered is passed over and the search goes on upwards.
BodyProxy* PhysicsWorldImpl::FindBodyFor(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>()) {
            if (rb->proxy_ && rb->isActiveAndEnabled()) {
                return rb->proxy_;
            }
        }
    }
    return nullptr;
}

// [SECTION] building Bullet objects

void PhysicsWorldImpl::FlushPending() {
    if (!pendingWork) {
        CheckIdleBodies();  // a collider switched off may have left its body with none
        return;
    }
    // Cleared before the work starts, so that anything which asks for more during the flush is
    // kept for the next one.
    pendingWork = false;
    // The order of these passes matters: colliders attach to bodies that must exist, compounds are
    // built from resolved colliders, and joints need bodies that are in the world, which
    // RebuildCompound sees to.
    for (auto& bp : bodies) {
        if (bp->pending) {
            CreateBody(*bp);
        }
    }
    // A new body has the revision ~0u and so gets its settings here too.
    for (auto& bp : bodies) {
        if (bp->settingsRevision != bp->body->settingsRevision_) {
            ApplySettings(*bp);
        }
    }
    for (auto& cp : colliders) {
        if (cp->pending) {
            Resolve(*cp);
        }
    }
    for (auto& bp : bodies) {
        if (bp->compoundDirty) {
            RebuildCompound(*bp);
        }
    }
    for (auto& jp : joints) {
        if (!jp->inWorld) {
            TryCreateJoint(*jp);
        }
    }
    CheckIdleBodies();
    if (bodyOrderDirty) {
        SortBodies();
    }
    // Emptied only now, when the rebuilt compounds and bodies no longer point at the old shapes.
    shapeGraveyard.clear();
    compoundGraveyard.clear();
}

void PhysicsWorldImpl::ComputeWorld(ColliderProxy& cp) {
    // From the shape as built (a change of the shape has the collider built again before the next
    // sync) rather than the collider's virtual shape(): the same values as Collider::WorldCenter and
    // WorldRotation.
    const ColliderShape& s = cp.scaled;
    const Transform& t = *cp.transform;
    cp.scale = t.lossyScale();
    // A controller keeps standing whatever its transform's rotation is. An upright shape goes
    // further: its centre is offset by scale only, so centre (0,1,0) at scale 2 lies 2 metres
    // above the position even when the object is tilted.
    const bool upright = s.upright || cp.controller;
    const Vector3 center =
        s.upright ? t.position() + Vector3::Scale(s.center, cp.scale) : t.TransformPoint(s.center);
    cp.world = ToBt(center, (upright ? Quaternion::identity : t.rotation()).normalized());
    // This pose comes from the transform, not from a body's simulated pose as in WriteBack.
    cp.worldKept = false;
}

// Builds the collider anew from its current settings: takes it off its old body or out of the
// world, makes the shape, finds the body and attaches to it. Changes of shape, scale, layer,
// parent or trigger setting all end here, so none of them needs an update path of its own.
void PhysicsWorldImpl::Resolve(ColliderProxy& cp) {
    Collider& c = *cp.collider;
    cp.pending = false;
    if (cp.resolvedOnce && cp.trigger != c.isTrigger()) {
        DropPairsOf(cp);  // no exit/enter for a flip
    }
    Detach(cp);
    if (cp.shape) {
        shapeGraveyard.push_back(std::move(cp.shape));
    }
    // A controller is never treated as a trigger, whatever its setting says.
    cp.trigger = c.isTrigger() && !cp.controller;
    ListSwept(cp, cp.trigger && c.sweptTrigger());
    cp.layer = c.gameObject().layer();
    cp.chain.CaptureParents(c.transform());
    // BuildShape also fills cp.scaled, which ComputeWorld reads, so the two can't change places.
    BuildShape(cp);
    ComputeWorld(cp);
    BodyProxy* body = cp.controller ? nullptr : FindBodyFor(c);
    cp.body = body;
    if (body) {
        Wake(*body);  // posed before its part's place within it is worked out
    }
    // Solid parts are merged into the body's compound. Triggers must not push and meshes can't be
    // part of a moving compound, so these get an object of their own that follows the body.
    if (body && !cp.trigger && cp.scaled.kind != ColliderShape::Kind::Mesh) {
        cp.inCompound = true;
        body->children.push_back(&cp);
        body->compoundDirty = true;
    } else {
        CreateStandalone(cp);
        if (body) {
            body->followers.push_back(&cp);
        }
    }
    cp.resolvedOnce = true;
}

// Undoes the attachment made by Resolve and leaves the shape alone. A part of a compound is only
// struck off the list, with the compound rebuilt in the next flush, while a standalone object
// leaves the world at once. Calling it on a detached collider changes nothing.
void PhysicsWorldImpl::Detach(ColliderProxy& cp) {
    if (cp.body) {
        // The body may be losing its last part, after which it can idle.
        QueueIdleCheck(*cp.body);
    }
    if (cp.inCompound && cp.body) {
        EraseValue(cp.body->children, &cp);
        cp.body->compoundDirty = true;
        pendingWork = true;
    } else if (cp.object) {
        world.removeCollisionObject(cp.object.get());
        if (cp.body) {
            EraseValue(cp.body->followers, &cp);
        }
        cp.object.reset();
    }
    cp.body = nullptr;
    cp.inCompound = false;
    cp.childIndex = -1;
}

void PhysicsWorldImpl::BuildShape(ColliderProxy& cp) {
    cp.scaled = cp.collider->ScaledShape();
    const ColliderShape& s = cp.scaled;
    // Floor for sizes, so that a zero scale still gives a shape with some volume.
    constexpr float kMin = 1e-4f;
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            cp.shape = std::make_unique<btBoxShape>(ToBt(Vector3::Max(s.halfExtents, {kMin, kMin, kMin})));
            // Bullet rounds box edges by the margin; keep them nearly sharp so that kerbs and roof
            // edges are where they look.
            cp.shape->setMargin(std::min(0.005f, cp.shape->getMargin()));
            break;
        case ColliderShape::Kind::Sphere:
            cp.shape = std::make_unique<btSphereShape>(std::max(s.radius, kMin));
            break;
        case ColliderShape::Kind::Capsule: {
            const float r = std::max(s.radius, kMin);
            // Bullet wants the length between the cap centres: height 2 with radius 0.5 gives 1,
            // while height 0.8 with the same radius gives 0, a sphere.
            const float cylinder = std::max(0.0f, s.height - 2.0f * r);
            if (s.axis == 0) {
                cp.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            } else if (s.axis == 2) {
                cp.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            } else {
                cp.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            }
            break;
        }
        case ColliderShape::Kind::Mesh: {
            // Bullet's triangle array points into these vectors and copies nothing, so they live
            // in the proxy and must not be changed or resized while the shape is in use. The scale
            // is worked into the vertices.
            cp.meshVertices.clear();
            cp.meshIndices.clear();
            if (s.mesh) {
                for (const Vector3& v : s.mesh->vertices) {
                    cp.meshVertices.push_back(ToBt(Vector3::Scale(v, s.meshScale)));
                }
                cp.meshIndices = s.mesh->indices;
            }
            // Without one full triangle there is nothing to build a tree from; an empty shape
            // keeps the rest of the code free of null checks.
            if (cp.meshIndices.size() < 3 || cp.meshVertices.empty()) {
                cp.meshArray.reset();
                cp.shape = std::make_unique<btEmptyShape>();
                break;
            }
            cp.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(cp.meshIndices.size() / 3), cp.meshIndices.data(),
                static_cast<int>(3 * sizeof(int)), static_cast<int>(cp.meshVertices.size()),
                &cp.meshVertices[0][0], static_cast<int>(sizeof(btVector3)));
            cp.shape = std::make_unique<btBvhTriangleMeshShape>(cp.meshArray.get(), true);
            break;
        }
    }
}

void PhysicsWorldImpl::CreateStandalone(ColliderProxy& cp) {
    cp.aabb.valid = false;
    cp.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *cp.object;
    o.setCollisionShape(cp.shape.get());
    o.setUserPointer(&cp);
    o.setUserIndex(kUserCollider);
    // Followers of a body and controllers are placed by our code, so Bullet gets them as
    // kinematic; everything else standing alone is static.
    const bool moving = cp.body || cp.controller;
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (cp.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    o.setCollisionFlags(flags);
    o.setWorldTransform(cp.world);
    o.setInterpolationWorldTransform(cp.world);
    // Group and mask are wide open because OverlapFilter decides about pairs. The flags have to be
    // set before this call, which expects a static or kinematic object.
    world.addCollisionObject(&o, -1, -1);
    // Moving objects must never sleep (a sleeping kinematic trigger goes silent); static ones are
    // asleep so that the step leaves their bounds alone.
    o.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

// Makes a bare body with mass 1 and an empty shape, not yet in the world. The stale revision and
// the dirty compound send it through ApplySettings for its real mass and RebuildCompound for its
// shape, and the latter adds it to the world, even without any collider.
void PhysicsWorldImpl::CreateBody(BodyProxy& bp) {
    bp.pending = false;
    const Transform& t = bp.body->transform();
    const btTransform pose = ToBt(t.position(), t.rotation().normalized());
    bp.motion = std::make_unique<btDefaultMotionState>(pose);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, bp.motion.get(), &bp.empty, btVector3(0, 0, 0));
    bp.rb = std::make_unique<btRigidBody>(info);
    bp.rb->setUserPointer(&bp);
    bp.rb->setUserIndex(kUserBody);
    bp.rb->setSleepingThresholds(0.05f, 0.05f);
    bp.layer = bp.body->gameObject().layer();
    bp.chain.Capture(t);
    bp.settingsRevision = ~0u;
    bp.compoundDirty = true;
    bodyOrderDirty = true;
}

// Copies the component's settings to the Bullet body. A body in the world is taken out first and
// added again at the end, since being kinematic affects pair filtering, the list of movers and
// Bullet's own lists, all of which are worked out when it enters.
void PhysicsWorldImpl::ApplySettings(BodyProxy& bp) {
    if (!bp.rb) {
        return;
    }
    bp.rest.valid = false;
    bp.aabb.valid = false;
    const bool wasIn = bp.inWorld;
    if (wasIn) {
        RemoveBodyFromWorld(bp);
    }
    const Rigidbody& b = *bp.body;
    btRigidBody& rb = *bp.rb;
    bp.settingsRevision = b.settingsRevision_;
    bp.kinematic = b.isKinematic_;
    bp.drag = b.drag_;
    bp.angularDrag = b.angularDrag_;
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (bp.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    rb.setCollisionFlags(flags);
    // Zero mass is Bullet's sign for a body that forces can't move.
    const float mass = bp.kinematic ? 0.0f : b.mass_;
    btVector3 inertia(0, 0, 0);
    if (!bp.kinematic) {
        if (bp.compound && !bp.children.empty()) {
            bp.compound->calculateLocalInertia(mass, inertia);
        } else {
            // With no solid part there is no shape to work an inertia out from, and zero would
            // keep the body from turning. A tenth of the mass stands in: 10 kg gives 1 about each
            // axis.
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        }
    }
    rb.setMassProps(mass, inertia);
    rb.updateInertiaTensor();
    using C = RigidbodyConstraints;
    const C c = b.constraints_;
    // A factor of 0 blocks motion along that world axis: FreezePositionY alone gives (1, 0, 1).
    rb.setLinearFactor(btVector3(HasFlag(c, C::FreezePositionX) ? 0.0f : 1.0f,
                                 HasFlag(c, C::FreezePositionY) ? 0.0f : 1.0f,
                                 HasFlag(c, C::FreezePositionZ) ? 0.0f : 1.0f));
    rb.setAngularFactor(btVector3(HasFlag(c, C::FreezeRotationX) ? 0.0f : 1.0f,
                                  HasFlag(c, C::FreezeRotationY) ? 0.0f : 1.0f,
                                  HasFlag(c, C::FreezeRotationZ) ? 0.0f : 1.0f));
    rb.setDamping(0.0f, 0.0f);  // drag is ours (see ApplyDrag)
    // Without this flag Bullet would write the world's gravity into the body on adding it, undoing
    // useGravity being off.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(b.useGravity_ && !bp.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
    // A body that has just turned kinematic must not keep its old speed, as Bullet would show it
    // to whatever touches it.
    if (bp.kinematic) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    }
    if (wasIn) {
        AddBodyToWorld(bp);
    }
}

// Puts the body's solid parts together again and always leaves the body in the world. It has to be
// out while its shape changes, so that Bullet builds its bounds, pairs and joints from the new
// one.
void PhysicsWorldImpl::RebuildCompound(BodyProxy& bp) {
    bp.compoundDirty = false;
    bp.aabb.valid = false;
    if (!bp.rb) {
        return;
    }
    if (bp.inWorld) {
        RemoveBodyFromWorld(bp);
    }
    if (bp.compound) {
        compoundGraveyard.push_back(std::move(bp.compound));
    }
    // Parts are placed relative to the body: with the body at (10,0,0), unrotated, a collider at
    // (10,1,0) gets the local origin (0,1,0).
    const btTransform inv = bp.rb->getWorldTransform().inverse();
    if (!bp.children.empty()) {
        bp.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(bp.children.size()));
        for (size_t i = 0; i < bp.children.size(); ++i) {
            ColliderProxy& cp = *bp.children[i];
            cp.childIndex = static_cast<int>(i);
            cp.local = inv * cp.world;
            // Rounding would leave a lone part a hair off the origin. Setting it to the exact
            // identity lets BodyShape, which compares with ==, pass the part's own shape to
            // Bullet.
            if (bp.children.size() == 1 && Near(cp.local, btTransform::getIdentity())) {
                cp.local.setIdentity();
            }
            bp.compound->addChildShape(cp.local, cp.shape.get());
        }
        bp.rb->setCollisionShape(BodyShape(bp));
    } else {
        bp.rb->setCollisionShape(&bp.empty);
    }
    bp.settingsRevision = ~0u;
    ApplySettings(bp);  // mass properties depend on the shape
    AddBodyToWorld(bp);
}

// A lone part at the body's origin needs no compound around it, which gives Bullet the plain shape
// to collide with. The compound is kept all the same, as UseCompound switches to it once the part
// moves.
btCollisionShape* PhysicsWorldImpl::BodyShape(BodyProxy& bp) {
    if (bp.children.size() == 1 && bp.children[0]->local == btTransform::getIdentity()) {
        return bp.children[0]->shape.get();
    }
    return bp.compound.get();
}

// Switches a body from its lone part's own shape to the compound, which can hold an offset.
// Nothing happens when the compound is in use already.
void PhysicsWorldImpl::UseCompound(BodyProxy& bp) {
    if (bp.rb->getCollisionShape() == bp.compound.get()) {
        return;
    }
    bp.aabb.valid = false;
    bp.rb->setCollisionShape(bp.compound.get());
    if (btBroadphaseProxy* proxy = bp.rb->getBroadphaseHandle()) {
        // The pairs' algorithms were made for the part's own shape; the next step makes new ones.
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
    }
}

// Does nothing for a body that is in already or not created yet.
void PhysicsWorldImpl::AddBodyToWorld(BodyProxy& bp) {
    if (bp.inWorld || !bp.rb) {
        return;
    }
    world.addRigidBody(bp.rb.get(), -1, -1);
    bp.inWorld = true;
    bp.aabb.valid = false;
    QueueIdleCheck(bp);  // its settings or parts may have changed
    Activate(bp);
    // `joints` holds only joints with a built constraint, so this just puts back those that
    // RemoveBodyFromWorld took out, once the other body is in as well.
    for (JointProxy* jp : bp.joints) {
        TryCreateJoint(*jp);
    }
}

void PhysicsWorldImpl::Activate(BodyProxy& bp) {
    if (bp.kinematic) {
        bp.rb->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // activate() can't leave the DISABLE_DEACTIVATION state, which a body that was kinematic
        // still has, so the state is forced first; activate() then also resets the sleep timer.
        bp.rb->forceActivationState(ACTIVE_TAG);
        bp.rb->activate(true);
    }
}

void PhysicsWorldImpl::RemoveBodyFromWorld(BodyProxy& bp) {
    if (!bp.inWorld) {
        return;
    }
    // Constraints must not stay in the world without their body. They are taken out but not
    // destroyed, so the joint keeps its frames when the body comes back.
    for (JointProxy* jp : bp.joints) {
        if (jp->inWorld) {
            world.removeConstraint(jp->constraint.get());
        }
        jp->inWorld = false;
    }
    world.removeRigidBody(bp.rb.get());
    bp.inWorld = false;
}

// Moves the body to where its transform is now. The motion state is written too, because a
// kinematic body's pose is read back from it at each step.
void PhysicsWorldImpl::TeleportBody(BodyProxy& bp) {
    bp.rest.valid = false;
    const Transform& t = *bp.transform;
    const btTransform pose = ToBt(t.position(), t.rotation().normalized());
    bp.motion->setWorldTransform(pose);
    bp.rb->setWorldTransform(pose);
    // For a dynamic body this is a jump, so the interpolation pose jumps along. A kinematic body
    // keeps its old one on purpose: Bullet gets its speed from the difference, so 0.1 metres
    // within a step of 0.02 seconds becomes 5 metres per second.
    if (!bp.kinematic) {
        bp.rb->setInterpolationWorldTransform(pose);
        bp.rb->activate(true);
    }
    if (bp.inWorld && !bp.children.empty()) {  // a body without solid parts meets nothing
        UpdateMovedAabb(*bp.rb, bp.aabb);
    }
}

// A kinematic body with no parts, followers or joints can't affect anything in the world, so the
// step can leave it out. A dynamic one still falls and has to be simulated.
bool PhysicsWorldImpl::ShouldIdle(const BodyProxy& bp) {
    return bp.rb && bp.kinematic && bp.children.empty() && bp.followers.empty() && bp.joints.empty();
}

// The flag keeps a body from being queued twice, and tells DestroyBody whether there is an entry
// to erase.
void PhysicsWorldImpl::QueueIdleCheck(BodyProxy& bp) {
    if (!bp.idleCheckQueued) {
        bp.idleCheckQueued = true;
        idleChecks.push_back(&bp);
    }
}

void PhysicsWorldImpl::CheckIdleBodies() {
    while (!idleChecks.empty()) {  // waking a body may queue it again (re-added for a new layer)
        std::vector<BodyProxy*> checks;
        checks.swap(idleChecks);
        for (BodyProxy* bp : checks) {
            // Cleared before Idle or Wake runs, so that a body queued again meanwhile lands in the
            // fresh list and is seen by the next round of the loop.
            bp->idleCheckQueued = false;
            if (ShouldIdle(*bp)) {
                Idle(*bp);  // again after a re-add, which wakes every kinematic body
            } else {
                Wake(*bp);
            }
        }
    }
}

// Stops watching the transform and puts the body to sleep while it stays in the world. Its pose
// there goes stale from now on; Wake makes up for that.
void PhysicsWorldImpl::Idle(BodyProxy& bp) {
    if (!bp.idle) {
        Unwatch(bp);
        bp.idle = true;
    }
    world.MoversChanged();
    // Asleep, the step neither notes its motion nor hands the broadphase its box.
    btRigidBody& rb = *bp.rb;
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.forceActivationState(ISLAND_SLEEPING);
    // ApplyDrag passes over idle bodies, so the last recorded speed would otherwise remain.
    bp.preStepVelocity = Vector3::zero;
}

// Brings an idle body back: it is watched again and then moved to where its transform went in the
// meantime. Code that is about to read the body's pose, such as Resolve or TryCreateJoint, must
// call this first.
void PhysicsWorldImpl::Wake(BodyProxy& bp) {
    if (!bp.idle) {
        return;
    }
    bp.idle = false;
    world.MoversChanged();
    Watch(bp);
    SyncBody(bp, true);  // unwatched while idle: its layer may have changed unseen
    btRigidBody& rb = *bp.rb;
    // Without this, all the way covered while idle would count as motion of a single step and give
    // the body a huge speed.
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    bp.rest.valid = false;
    Activate(bp);
}

void PhysicsWorldImpl::UpdateMovedAabb(btCollisionObject& object, AabbNote& note) {
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    if (!proxy || !object.isStaticOrKinematicObject()) {
        world.updateSingleAabb(&object);  // a dynamic body's bounds also cover its predicted motion
        return;
    }
    btVector3 min, max;
    DynamicsWorld::TightAabb(object, min, max);
    note.Take(object, min, max);  // the step hands this box again
    // The tree may hold a larger box than the tight one. As long as the tight box is inside it,
    // the tree needs no update.
    if (proxy->leaf->volume.Contain(btDbvtVolume::FromMM(min, max))) {
        return;  // still inside its box in the tree: every pair it can have is there already
    }
    // Out of its box in the tree: a roomier box, so that a walk or a drive leaves it seldom, reaching
    // further the way its body is going (a car leaves a box that is only roomy all round each frame).
    const btVector3 room(kMoverAabbRoom, kMoverAabbRoom, kMoverAabbRoom);
    btDbvtVolume box = btDbvtVolume::FromMM(min - room, max + room);
    if (const btRigidBody* body = MovingBodyOf(object)) {
        // Expands only on the side the velocity points to: moving along +x pushes out the box's
        // maximum x and leaves its minimum alone.
        box.SignedExpand(body->getLinearVelocity() * kMoverAabbLead);
    }
    broadphase.setAabb(proxy, box.Mins(), box.Maxs(), &dispatcher);
}

// A follower is carried by its body, so that body's speed counts for it; a controller or a static
// collider has none and gives null.
const btRigidBody* PhysicsWorldImpl::MovingBodyOf(const btCollisionObject& object) {
    if (object.getUserIndex() == kUserBody) {
        return static_cast<const BodyProxy*>(object.getUserPointer())->rb.get();
    }
    if (object.getUserIndex() == kUserCollider) {
        const BodyProxy* body = static_cast<const ColliderProxy*>(object.getUserPointer())->body;
        return body ? body->rb.get() : nullptr;
    }
    return nullptr;
}

void PhysicsWorldImpl::TryCreateJoint(JointProxy& jp) {
    // The constraint exists already and one of its bodies had left the world. It goes back with
    // its old frames, so a re-added body doesn't redefine the joint at its current pose.
    if (jp.constraint) {
        const bool ready = jp.a && jp.a->inWorld && (!jp.b || jp.b->inWorld);
        if (ready && !jp.inWorld) {
            world.addConstraint(jp.constraint.get(), !jp.joint->enableCollision);
            jp.inWorld = true;
        }
        return;
    }
    Joint& j = *jp.joint;
    Rigidbody* own = j.GetComponent<Rigidbody>();
    BodyProxy* a = own ? own->proxy_ : nullptr;
    // Not ready yet is no error: the proxy stays listed and a later flush tries again. The same
    // goes for the connected body below, while a joint from a body to itself is never made.
    if (!a || !a->inWorld) {
        return;
    }
    BodyProxy* b = nullptr;
    if (Rigidbody* other = j.connectedBody.get()) {
        b = other->proxy_;
        if (!b || !b->inWorld || b == a) {
            return;
        }
    }
    Wake(*a);  // the joint's frames are worked out from both bodies' poses
    if (b) {
        Wake(*b);
    }
    const Vector3 scale = j.transform().lossyScale();
    // Bullet turns a hinge about the z axis of its frame and twists a cone-twist about x, so the
    // joint's axis goes into that column.
    const int primary = j.kind() == Joint::Kind::Hinge ? 2 : 0;
    // Body space carries no scale, so the anchor is scaled here: (0,1,0) on an object scaled by 2
    // becomes (0,2,0).
    const btTransform frameA(BasisAlong(ToBt(j.axis), primary), ToBt(Vector3::Scale(j.anchor, scale)));
    // Both frames describe the same point in the world now, so the joint starts without any
    // strain. With the body at (5,0,0) and anchor (1,0,0) the joint is at (6,0,0), and for a
    // connected body at (8,0,0) frameB starts at (-2,0,0), all unrotated. Without a connected body
    // the world pose itself serves, as Bullet's fixed body sits at the origin.
    const btTransform jointWorld = a->rb->getWorldTransform() * frameA;
    const btTransform frameB = b ? b->rb->getWorldTransform().inverse() * jointWorld : jointWorld;
    btRigidBody& rbB = b ? *b->rb : btTypedConstraint::getFixedBody();
    switch (j.kind()) {
        case Joint::Kind::Fixed:
            jp.constraint = std::make_unique<btFixedConstraint>(*a->rb, rbB, frameA, frameB);
            break;
        case Joint::Kind::Hinge: {
            auto hinge = std::make_unique<btHingeConstraint>(*a->rb, rbB, frameA, frameB);
            const auto& h = static_cast<const HingeJoint&>(j);
            if (h.useLimits) {
                hinge->setLimit(Mathf::Clamp(h.minAngle, -180.0f, 180.0f) * Mathf::Deg2Rad,
                                Mathf::Clamp(h.maxAngle, -180.0f, 180.0f) * Mathf::Deg2Rad);
            }
            jp.constraint = std::move(hinge);
            break;
        }
        case Joint::Kind::Character: {
            auto cone = std::make_unique<btConeTwistConstraint>(*a->rb, rbB, frameA, frameB);
            const auto& c = static_cast<const CharacterJoint&>(j);
            cone->setLimit(Mathf::Clamp(c.swing1Limit, 0.0f, 180.0f) * Mathf::Deg2Rad,
                           Mathf::Clamp(c.swing2Limit, 0.0f, 180.0f) * Mathf::Deg2Rad,
                           Mathf::Clamp(c.twistLimit, 0.0f, 180.0f) * Mathf::Deg2Rad);
            jp.constraint = std::move(cone);
            break;
        }
    }
    // Both bodies list the joint, so that either one leaving the world takes the constraint along.
    jp.a = a;
    jp.b = b;
    a->joints.push_back(&jp);
    if (b) {
        b->joints.push_back(&jp);
    }
    world.addConstraint(jp.constraint.get(), !j.enableCollision);
    jp.inWorld = true;
}

// Destroys the constraint but not the proxy. With pendingWork set, the next flush tries to make
// the joint again, with frames from wherever the bodies are then; Remove(Joint&) prevents that by
// unlisting the proxy.
void PhysicsWorldImpl::DestroyJoint(JointProxy& jp) {
    if (jp.inWorld) {
        world.removeConstraint(jp.constraint.get());
    }
    jp.inWorld = false;
    if (jp.a) {
        EraseValue(jp.a->joints, &jp);
        QueueIdleCheck(*jp.a);
    }
    if (jp.b) {
        EraseValue(jp.b->joints, &jp);
        QueueIdleCheck(*jp.b);
    }
    jp.a = jp.b = nullptr;
    jp.constraint.reset();
    pendingWork = true;
}

// Orders bodies by their depth in the hierarchy, a root being 0 and its child 1. WriteBack depends
// on this: were a child's transform written before its parent's, moving the parent would carry the
// child off its simulated pose.
void PhysicsWorldImpl::SortBodies() {
    bodyOrderDirty = false;
    // WriteBackBodies takes its cached list from this order, so that list has to be made again.
    writeBackOf = 0;
    bodiesByDepth.clear();
    for (auto& bp : bodies) {
        int depth = 0;
        for (const Transform* t = bp->body->transform().parent(); t; t = t->parent()) {
            ++depth;
        }
        bp->depth = depth;
        bodiesByDepth.push_back(bp.get());
    }
    // Stable, so bodies of equal depth keep their registration order.
    std::stable_sort(bodiesByDepth.begin(), bodiesByDepth.end(),
                     [](const BodyProxy* x, const BodyProxy* y) { return x->depth < y->depth; });
}

// [SECTION] pose synchronisation

void WatchedTransform::Add(ColliderProxy& cp) {
    // The first collider sits in the record itself and further ones in `more`, so `more` has
    // entries only while `collider` is set.
    if (collider) {
        more.push_back(&cp);
    } else {
        collider = &cp;
    }
}

void WatchedTransform::Remove(const ColliderProxy& cp) {
    if (collider != &cp) {
        EraseValue(more, &cp);
        return;
    }
    // The next collider moves up to keep that rule; SyncTransforms looks at `more` only when
    // `collider` is set.
    collider = nullptr;
    if (!more.empty()) {
        collider = more.front();
        more.erase(more.begin());
    }
}

WatchedTransform& PhysicsWorldImpl::RecordOf(Transform& t) {
    if (WatchedTransform* w = FindRecord(t)) {
        return *w;
    }
    std::uint32_t index = static_cast<std::uint32_t>(watched.size());
    // Freed records are used again before the list grows. Growing may move the records, so a
    // reference to one must not be held across this call.
    if (freeWatched.empty()) {
        watched.emplace_back();
    } else {
        index = freeWatched.back();
        freeWatched.pop_back();
    }
    // Slots count from 1, as 0 means none: the record at index 4 is slot 5. A transform that
    // already carries another world's number is found through the map instead.
    if (t.mirrorSlot() == 0) {
        t.SetMirrorSlot(index + 1);
    } else {
        watchedUnslotted[&t] = index;
    }
    watched[index].transform = &t;
    return watched[index];
}

WatchedTransform* PhysicsWorldImpl::FindRecord(Transform& t) {
    // The number may be another world's: the record at it is the transform's only if it names it.
    if (const std::uint32_t slot = t.mirrorSlot(); slot != 0 && slot <= watched.size()) {
        if (WatchedTransform& w = watched[slot - 1]; w.transform == &t) {
            return &w;
        }
    }
    if (watchedUnslotted.empty()) {
        return nullptr;
    }
    auto it = watchedUnslotted.find(&t);
    return it == watchedUnslotted.end() ? nullptr : &watched[it->second];
}

void PhysicsWorldImpl::DropRecord(Transform& t, WatchedTransform& w) {
    if (watchedUnslotted.erase(&t) == 0) {
        t.SetMirrorSlot(0);  // the slot is this world's (another's may hold the same number)
    }
    // Clearing the record also clears its transform pointer, so FindRecord can't match a leftover
    // slot number to it before it is used again.
    w = WatchedTransform{};
    freeWatched.push_back(static_cast<std::uint32_t>(&w - watched.data()));
}

void PhysicsWorldImpl::Watch(ColliderProxy& cp) {
    Transform& t = *cp.transform;
    // Each Watch needs one Unwatch later: a transform can be watched for a body and several
    // colliders at once.
    t.Watch();
    RecordOf(t).Add(cp);
}

void PhysicsWorldImpl::Watch(BodyProxy& bp) {
    Transform& t = *bp.transform;
    t.Watch();
    RecordOf(t).body = &bp;
}

void PhysicsWorldImpl::Unwatch(ColliderProxy& cp) {
    Transform& t = *cp.transform;
    t.Unwatch();
    if (WatchedTransform* w = FindRecord(t)) {
        w->Remove(cp);
        if (w->Empty()) {
            DropRecord(t, *w);
        }
    }
}

void PhysicsWorldImpl::Unwatch(BodyProxy& bp) {
    Transform& t = *bp.transform;
    t.Unwatch();
    if (WatchedTransform* w = FindRecord(t)) {
        w->body = nullptr;
        if (w->Empty()) {
            DropRecord(t, *w);
        }
    }
}

void PhysicsWorldImpl::SyncTransforms() {
    // Registered but unbuilt objects are created first, so that the changes below find something
    // to apply to.
    FlushPending();
    // The count of layer changes is shared by all objects. While it stands still, no object's
    // layer has to be looked up.
    const bool layersMayDiffer = layerChangesSynced != GameObject::layerChanges();
    layerChangesSynced = GameObject::layerChanges();
    std::vector<Transform*>& changed = changedScratch;
    Transform::TakeChangedWatched(changed);
    if (changed.empty()) {
        return;
    }
    syncBodies.clear();
    syncColliders.clear();
    for (Transform* t : changed) {
        const WatchedTransform* w = FindRecord(*t);
        if (!w) {
            t->NoteWatchedChange();  // another runtime's world mirrors it
            continue;
        }
        if (w->body) {
            syncBodies.push_back(w->body);
        }
        if (ColliderProxy* first = w->collider) {
            syncColliders.push_back(first);
            syncColliders.insert(syncColliders.end(), w->more.begin(), w->more.end());
        }
    }
    // The list of changes comes in the order in which transforms were moved. Sorting by serial
    // makes the order in which Bullet hears of them repeatable.
    auto bySerial = [](const auto* a, const auto* b) { return a->serial < b->serial; };
    std::sort(syncBodies.begin(), syncBodies.end(), bySerial);
    std::sort(syncColliders.begin(), syncColliders.end(), bySerial);
    // Bodies before colliders: SyncCollider works out a part's place within its body from the pose
    // the body has just been given.
    for (BodyProxy* bp : syncBodies) {
        SyncBody(*bp, layersMayDiffer);
    }
    for (ColliderProxy* cp : syncColliders) {
        SyncCollider(*cp, layersMayDiffer);
    }
    // Syncing a collider can mark it for rebuilding, after a change of scale, layer or parent;
    // this does it before the caller queries or steps.
    FlushPending();
}

void PhysicsWorldImpl::SyncBody(BodyProxy& bp, bool layerMayDiffer) {
    if (!bp.rb) {
        return;
    }
    const Transform& t = *bp.transform;
    if (const int layer = layerMayDiffer ? t.gameObject().layer() : bp.layer; layer != bp.layer) {
        bp.layer = layer;
        if (bp.inWorld) {
            RemoveBodyFromWorld(bp);  // re-adding refilters its pairs
            AddBodyToWorld(bp);
        }
    }
    // An unchanged pose stops here, so a body isn't woken or moved just because its transform was
    // reported.
    const PoseChain::Change change = bp.chain.Compare(t);
    if (change == PoseChain::Change::None) {
        return;
    }
    // The depth may be different under the new parent, which changes the order for writing back.
    if (change == PoseChain::Change::Reparented) {
        bodyOrderDirty = true;
    }
    TeleportBody(bp);
    bp.chain.Capture(t);
}

void PhysicsWorldImpl::SyncCollider(ColliderProxy& cp, bool layerMayDiffer) {
    if (cp.pending) {
        return;
    }
    const Transform& t = *cp.transform;
    // A new parent may mean another body and a new layer other pairs, so the collider is resolved
    // from the start.
    if ((layerMayDiffer && t.gameObject().layer() != cp.layer) || cp.chain.Reparented(t)) {
        cp.pending = true;
        pendingWork = true;
        return;
    }
    // Only changed transforms come here, so the pose is worked out again without comparing the old
    // one first (that would work out the transform's world position, which the pose may not need); an
    // unchanged pose gives the same world to the bit and moves nothing. A world kept from elsewhere
    // stays while the transform's pose is the one it was kept at.
    if (!cp.worldKept || cp.chain.Compare(t) != PoseChain::Change::None) {
        const Vector3 oldScale = cp.scale;
        ComputeWorld(cp);
        // The scale is built into the shape, so the shape has to be made again.
        if (cp.scale.x != oldScale.x || cp.scale.y != oldScale.y || cp.scale.z != oldScale.z) {
            cp.pending = true;
            pendingWork = true;
            return;
        }
        if (!cp.inCompound && cp.object) {
            cp.object->setWorldTransform(cp.world);
            UpdateMovedAabb(*cp.object, cp.aabb);
        }
    }
    if (cp.inCompound) {
        // Also when only its body moved: a part held still in the world moves within its body.
        BodyProxy& bp = *cp.body;
        const btTransform rel = bp.rb->getWorldTransform().inverse() * cp.world;
        // The tolerance matters: a part riding along with its body differs from its old place by
        // rounding only, and must not make the compound refit each time.
        if (bp.compound && !Near(rel, cp.local)) {
            cp.local = rel;
            bp.compound->updateChildTransform(cp.childIndex, rel, true);
            ++bp.partsRevision;
            UseCompound(bp);  // the part no longer sits at the body's origin
            if (bp.inWorld) {
                UpdateMovedAabb(*bp.rb, bp.aabb);
            }
        }
    }
}

// [SECTION] the step

void PhysicsWorldImpl::Step(float dt) {
    // The order counts: move targets are written to the transforms, the sync carries these into
    // Bullet, drag changes the speeds, and Bullet simulates. Poses are written back before the
    // events go out, so that handlers find the objects where the step left them. Swept origins
    // come last, as the start of the next step's sweep.
    ApplyMoveTargets();
    SyncTransforms();
    ApplyDrag(dt);
    // With 0 substeps Bullet takes one step of exactly dt and carries no remainder over.
    world.stepSimulation(dt, 0, dt);
    WriteBack();
    DeriveAndDispatchEvents();
    RecordSweptOrigins();
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    // Bullet's own note walks every object of the world (the static city too) and works out every
    // kinematic body's velocities from its last and current pose, moved or not. The note of a body
    // writes nothing but its pose (read from its motion state, which only TeleportBody sets), its
    // velocities and their copies for interpolation, so one whose values are all those of its last
    // note at rest needs none. Of those values, only its velocities change without our code placing
    // the body again, which drops the rest note (the solver writes them back after each contact).
    for (const Body& body : Bodies()) {
        if (body.proxy->idle) {
            continue;
        }
        btRigidBody& rb = *body.rb;
        if (rb.getActivationState() == ISLAND_SLEEPING || !rb.isKinematicObject()) {
            continue;
        }
        BodyProxy::KinematicRest& rest = body.proxy->rest;
        if (rest.valid && rest.dt == timeStep && SameBits(rb.getLinearVelocity(), rest.linear) &&
            SameBits(rb.getAngularVelocity(), rest.angular)) {
            assert(SameBits(rb.getWorldTransform(), rest.pose) &&
                   SameBits(rb.getInterpolationWorldTransform(), rest.pose) &&
                   SameBits(rb.getInterpolationLinearVelocity(), rest.linear) &&
                   SameBits(rb.getInterpolationAngularVelocity(), rest.angular));
            continue;
        }
        const btTransform before = rb.getInterpolationWorldTransform();
        rb.saveKinematicState(timeStep);
        // A body is at rest only once a note finds its pose unmoved. One that moved gets its speed
        // in this step, has it set back to zero by the next note, and can be passed over from the
        // third on. A zero step makes Bullet note nothing, so it proves no rest.
        rest.valid = timeStep != 0.0f && SameBits(before, rb.getWorldTransform());
        rest.dt = timeStep;
        rest.pose = rb.getWorldTransform();
        rest.linear = rb.getLinearVelocity();
        rest.angular = rb.getAngularVelocity();
    }
}

// Compares the shape by its address, so a change inside the same shape goes unseen; whoever makes
// one has to drop the note or take it again, as SyncCollider does for a moved part.
bool AabbNote::Holds(const btCollisionObject& object) const {
    return valid && object.getCollisionShape() == shape && SameBits(object.getWorldTransform(), pose);
}

// Works the box out again in full, which is just what the note saves; it serves as the check in an
// assert.
bool AabbNote::BoxHolds(const btCollisionObject& object) const {
    btVector3 boxMin, boxMax;
    DynamicsWorld::TightAabb(object, boxMin, boxMax);
    return valid && SameBits(boxMin, min) && SameBits(boxMax, max);
}

void AabbNote::Take(const btCollisionObject& object, const btVector3& boxMin, const btVector3& boxMax) {
    valid = true;
    shape = object.getCollisionShape();
    pose = object.getWorldTransform();
    min = boxMin;
    max = boxMax;
}

void DynamicsWorld::TightAabb(const btCollisionObject& object, btVector3& min, btVector3& max) {
    // Adds the margin Bullet itself adds to an object's bounds, so pairs form just before shapes
    // touch. At Bullet's default of 0.02 a box from -1 to 1 becomes -1.02 to 1.02.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    min -= threshold;
    max += threshold;
}

AabbNote* DynamicsWorld::NoteOf(const btCollisionObject& object) {
    if (!object.isStaticOrKinematicObject()) {
        return nullptr;  // a dynamic body's box also covers its predicted motion: Bullet's own
    }
    if (object.getUserIndex() == kUserCollider) {
        return &static_cast<ColliderProxy*>(object.getUserPointer())->aabb;
    }
    if (object.getUserIndex() == kUserBody) {
        return &static_cast<BodyProxy*>(object.getUserPointer())->aabb;
    }
    return nullptr;
}

DynamicsWorld::DynamicsWorld(PhysicsWorldImpl& owner, btDispatcher* dispatcher,
                             btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), impl(owner) {
    // Bullet's base class made its own island manager with placement new in aligned memory, so it
    // is destroyed and freed in the matching two steps. The one put in its place is a member, and
    // clearing the ownership flag stops the base class from freeing it.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = &islands_;
    m_ownsIslandManager = false;
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    // The cached lists of movers and bodies hold plain pointers, so whatever adds or removes an
    // object has to drop them.
    moversValid_ = false;
    if (!btRigidBody::upcast(object)) {
        // Nothing else sets these fields of an object that is not a body (see IslandManager).
        assert(object->isStaticOrKinematicObject());
        IslandManager::LeaveOut(*object);
    }
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    btDiscreteDynamicsWorld::removeCollisionObject(object);
    moversValid_ = false;
}

void DynamicsWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    moversValid_ = false;
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    moversValid_ = false;
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::removeRigidBody(body);
    moversValid_ = false;
}

bool DynamicsWorld::IsStaticCollider(const btCollisionObject& object) {
    return object.getUserIndex() == kUserCollider && object.isStaticObject();
}

// Collects the objects the step has to look at and keeps the lists until something changes them.
// Static colliders and sleeping kinematic objects are left out, the rest stay in the world's
// order. Since the activation state is read here, Idle and Wake must call MoversChanged.
const std::vector<DynamicsWorld::Mover>& DynamicsWorld::Movers() {
    if (moversValid_) {
        return movers_;
    }
    movers_.clear();
    bodies_.clear();
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (IsStaticCollider(*object)) {
            assert(!object->isActive());
            continue;
        }
        if (!m_forceUpdateAllAabbs && object->isKinematicObject() && !object->isActive()) {
            IslandManager::LeaveOut(*object);  // left out of the islands too
            continue;
        }
        AabbNote* note = NoteOf(*object);
        // Marks objects with a note that never sleep, for which updateAabbs can trust a valid note
        // without comparing poses.
        const bool awake = note && object->getActivationState() == DISABLE_DEACTIVATION;
        movers_.push_back({object, note, object->getBroadphaseHandle(), awake});
        if (btRigidBody* body = btRigidBody::upcast(object)) {
            assert(body->getUserIndex() == kUserBody);
            bodies_.push_back({body, static_cast<BodyProxy*>(body->getUserPointer())});
        }
    }
    moversValid_ = true;
    // The count tells WriteBackBodies that its own list is out of date.
    ++collections_;
    return movers_;
}

const std::vector<DynamicsWorld::Body>& DynamicsWorld::Bodies() {
    // Movers() fills both lists, so this brings bodies_ up to date as well.
    Movers();
    return bodies_;
}

// These are the tag and companion values that storeIslandActivationState gives to objects outside
// all islands. Objects left out of the movers get them once, as the passes no longer visit them.
void IslandManager::LeaveOut(btCollisionObject& object) {
    object.setIslandTag(-1);
    object.setCompanionId(-2);
    object.setHitFraction(1.0f);
}

void IslandManager::updateActivationState(btCollisionWorld*, btDispatcher* dispatcher) {
    // Bullet's pass, over the bodies: each dynamic one numbered in the world's order.
    int index = 0;
    for (const DynamicsWorld::Body& body : world.Bodies()) {
        btCollisionObject& object = *body.rb;
        if (!object.isStaticOrKinematicObject()) {
            // Numbers run from 0 without gaps over the dynamic bodies only and serve as indices
            // into the union-find, whose size is the final count.
            object.setIslandTag(index++);
        }
        object.setCompanionId(-1);
        object.setHitFraction(1.0f);
    }
    initUnionFind(index);
    findUnions(dispatcher, &world);
}

void IslandManager::storeIslandActivationState(btCollisionWorld*) {
    int index = 0;
    for (const DynamicsWorld::Body& body : world.Bodies()) {
        btCollisionObject& object = *body.rb;
        // Counts through the same bodies in the same order as updateActivationState, so `index`
        // meets the element each one was given there. No body may be added or removed between the
        // two.
        if (!object.isStaticOrKinematicObject()) {
            object.setIslandTag(getUnionFind().find(index));
            // Bullet's island building reads this field as the object's place in the world's
            // array, which is not the same as `index` once static objects lie in between.
            getUnionFind().getElement(index).m_sz = object.getWorldArrayIndex();
            object.setCompanionId(-1);
            ++index;
        } else {
            object.setIslandTag(-1);
            object.setCompanionId(-2);
        }
    }
}

void DynamicsWorld::updateAabbs() {
    // The same boxes in the same order as Bullet's pass (the broadphase's state depends on both);
    // only the shapes' bounds of objects that did not move since their box was noted are not
    // worked out again.
    for (const Mover& mover : Movers()) {
        AabbNote* note = mover.note;
        if (mover.awake && note->valid) {
            // Every change of such an object's pose or shape that can move its box takes its note
            // again or drops it, so a valid note's box holds.
            assert(note->BoxHolds(*mover.object));
            // The squared diagonal: 1e12 stands for a box of a million metres, which Bullet treats
            // as an error.
            if ((note->max - note->min).length2() >= btScalar(1e12)) {
                updateSingleAabb(mover.object);
                continue;
            }
            m_broadphasePairCache->setAabb(mover.handle, note->min, note->max, m_dispatcher1);
            continue;
        }
        btCollisionObject& object = *mover.object;
        if (!m_forceUpdateAllAabbs && !object.isActive()) {
            continue;
        }
        if (!note) {
            updateSingleAabb(&object);
            continue;
        }
        // The object moved or changed its shape since the note, so its box is worked out again and
        // noted.
        if (!note->Holds(object)) {
            btVector3 min, max;
            TightAabb(object, min, max);
            note->Take(object, min, max);
        }
        if (!object.isStaticObject() && (note->max - note->min).length2() >= btScalar(1e12)) {
            updateSingleAabb(&object);  // Bullet switches such an object off, with a warning
            continue;
        }
        m_broadphasePairCache->setAabb(object.getBroadphaseHandle(), note->min, note->max, m_dispatcher1);
    }
}

// A body is queued once however often it is given a target in a step; the values are read from the
// component when they are applied.
void PhysicsWorldImpl::QueueMoveTarget(BodyProxy& bp) {
    if (!bp.moveQueued) {
        bp.moveQueued = true;
        moveTargets.push_back(&bp);
    }
}

void PhysicsWorldImpl::ApplyMoveTargets() {
    // In registration order, as a parent body's move carries a child body's.
    std::sort(moveTargets.begin(), moveTargets.end(),
              [](const BodyProxy* a, const BodyProxy* b) { return a->serial < b->serial; });
    for (BodyProxy* bp : moveTargets) {
        bp->moveQueued = false;
        Rigidbody& b = *bp->body;
        Transform& t = b.transform();
        // Setting both together moves the transform once. Only the transform is written here; the
        // sync that follows in Step passes the move on to Bullet.
        if (b.hasMovePosition_ && b.hasMoveRotation_) {
            t.SetPositionAndRotation(b.movePosition_, b.moveRotation_);
        } else if (b.hasMovePosition_) {
            t.SetPosition(b.movePosition_);
        } else {
            t.SetRotation(b.moveRotation_);
        }
        // Each target holds for one step only.
        b.hasMovePosition_ = b.hasMoveRotation_ = false;
    }
    moveTargets.clear();
}

void PhysicsWorldImpl::ApplyDrag(float dt) {
    // The bodies in the world (one out of it meets nothing, so its velocity makes no event until it
    // comes back, before a step), but idle ones, which stand still and touch nothing.
    for (const DynamicsWorld::Body& body : world.Bodies()) {
        BodyProxy& bp = *body.proxy;
        if (bp.idle) {
            continue;
        }
        btRigidBody& rb = *body.rb;
        if (!bp.kinematic && rb.isActive()) {
            if (bp.drag > 0.0f) {
                // Dividing never turns the motion round, however large the drag: speed 10 with
                // drag 2 and dt 0.02 becomes 10 / 1.04, about 9.6, and at drag times dt of 3 a
                // quarter remains.
                rb.setLinearVelocity(rb.getLinearVelocity() / (1.0f + bp.drag * dt));
            }
            if (bp.angularDrag > 0.0f) {
                rb.setAngularVelocity(rb.getAngularVelocity() / (1.0f + bp.angularDrag * dt));
            }
        }
        // Noted after drag and before Bullet solves the contacts, which change the speed.
        bp.preStepVelocity = FromBt(rb.getLinearVelocity());
    }
}

void PhysicsWorldImpl::WriteBack() {
    // Borrows the list SyncTransforms uses; that one has finished for this step and clears it
    // before its next use.
    std::vector<BodyProxy*>& written = syncBodies;
    written.clear();
    for (BodyProxy* bp : WriteBackBodies()) {
        // A sleeping body did not move, so its transform is left as it is.
        if (!bp->rb->isActive()) {
            continue;
        }
        const btTransform& pose = bp->rb->getWorldTransform();
        bp->body->transform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        written.push_back(bp);
    }
    if (written.empty()) {
        return;
    }
    std::vector<const Transform*>& mirrored = writtenScratch;
    mirrored.clear();
    // A second loop, as writing a parent's transform also moves what hangs below it: the chains
    // are captured once every body has its final pose.
    for (BodyProxy* bp : written) {
        const Transform& own = bp->body->transform();
        bp->chain.Capture(own);
        mirrored.push_back(&own);
        auto note = [&](const Transform& t) {
            if (&t != &own) {
                mirrored.push_back(&t);
            }
        };
        const btTransform& pose = bp->rb->getWorldTransform();
        for (ColliderProxy* cp : bp->children) {
            // The part's pose follows from the body's simulated pose. Marking it as kept stops
            // SyncCollider from working it out from the transform again, which would differ by
            // rounding.
            cp->world = pose * cp->local;
            cp->chain.Capture(cp->collider->transform());
            cp->worldKept = true;
            note(cp->collider->transform());
        }
        for (ColliderProxy* cp : bp->followers) {
            // A follower's pose is taken from its transform, which has moved along with the
            // body's.
            ComputeWorld(*cp);
            cp->object->setWorldTransform(cp->world);
            UpdateMovedAabb(*cp->object, cp->aabb);
            note(cp->collider->transform());
        }
    }
    // Writing the transforms reported them as changed. Those reports are dropped, or the next sync
    // would teleport each body to where it already is.
    KeepUnmirroredChanges(mirrored);
}

const std::vector<BodyProxy*>& PhysicsWorldImpl::WriteBackBodies() {
    // A body joins or leaves the world, or turns kinematic or dynamic (which takes it out of the
    // world and back), only with a new collection of the movers.
    const std::uint64_t collection = world.moverCollections();
    if (writeBackOf == collection) {
        return writeBackBodies;
    }
    writeBackOf = collection;
    writeBackBodies.clear();
    for (BodyProxy* bp : bodiesByDepth) {
        // Kinematic bodies are led by their transforms, so nothing is written back for them.
        if (bp->inWorld && !bp->kinematic) {
            writeBackBodies.push_back(bp);
        }
    }
    return writeBackBodies;
}

// Takes all reported changes and reports again those not mirrored here, such as a child without a
// collider of its own body or one that another world watches. The list is sorted by address for
// the search; a transform listed twice does no harm.
void PhysicsWorldImpl::KeepUnmirroredChanges(std::vector<const Transform*>& mirrored) {
    std::sort(mirrored.begin(), mirrored.end());
    std::vector<Transform*>& changed = changedScratch;
    Transform::TakeChangedWatched(changed);
    for (Transform* t : changed) {
        if (!std::binary_search(mirrored.begin(), mirrored.end(), t)) {
            t->NoteWatchedChange();
        }
    }
}

void PhysicsWorldImpl::RecordSweptOrigins() {
    for (ColliderProxy* cp : sweptTriggers) {
        // A collider waiting to be rebuilt has an outdated pose, so its earlier origin stays.
        if (cp->pending) {
            continue;
        }
        cp->sweptFrom = FromBt(cp->world.getOrigin());
        cp->sweptValid = true;
    }
}

// The one rule for which objects may form a pair. Both sides are first reduced to the same few
// facts, so the tests below read alike for colliders and bodies. It reads proxy fields that are
// fixed when an object enters the world, so changing one of them calls for taking the object out
// and adding it again.
bool PhysicsWorldImpl::PairAllowed(const btCollisionObject& oa, const btCollisionObject& ob) const {
    struct Side {
        const BodyProxy* body = nullptr;
        int layer = 0;
        bool moving = false, trigger = false, controller = false, dynamic = false, empty = false;
    };
    auto classify = [](const btCollisionObject& o) {
        Side s;
        if (o.getUserIndex() == kUserCollider) {
            const auto* cp = static_cast<const ColliderProxy*>(o.getUserPointer());
            s.body = cp->body;
            s.layer = cp->layer;
            s.trigger = cp->trigger;
            s.controller = cp->controller != nullptr;
            // A collider with a body counts as moving even when the body is standing still.
            s.moving = cp->body || s.controller;
        } else if (o.getUserIndex() == kUserBody) {
            const auto* bp = static_cast<const BodyProxy*>(o.getUserPointer());
            s.body = bp;
            s.layer = bp->layer;
            s.moving = true;
            s.dynamic = !bp->kinematic;
            s.empty = bp->children.empty();
        }
        return s;
    };
    const Side a = classify(oa), b = classify(ob);
    if (!a.moving && !b.moving) {
        return false;  // static never meets static
    }
    if (a.empty || b.empty) {
        return false;  // a body with only triggers has no solid part
    }
    // Parts and followers of one body never meet each other; without a body on side `a` this test
    // doesn't apply.
    if (a.body && a.body == b.body) {
        return false;
    }
    if (!LayersCollide(a.layer, b.layer)) {
        return false;
    }
    // A trigger needs only one moving side, so a kinematic body or a controller sets it off too.
    // For solid pairs that is not enough: a kinematic body against a static wall gets no pair, a
    // dynamic one does.
    if (a.trigger || b.trigger) {
        return true;
    }
    // Solid against solid: only a dynamic body needs contacts (a controller sweeps by itself).
    return a.dynamic || b.dynamic;
}

}  // namespace engine
