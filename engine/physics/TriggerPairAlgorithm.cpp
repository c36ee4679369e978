#include "engine/physics/TriggerPairAlgorithm.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

bool IsTrigger(const btCollisionObject& o) {
    return o.getUserIndex() == kUserCollider &&
           static_cast<const ColliderProxy*>(o.getUserPointer())->trigger;
}

bool IsConvexOrCompoundOfConvex(const btCollisionShape& shape) {
    if (shape.isConvex()) {
        return true;
    }
    if (!shape.isCompound()) {
        return false;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (!compound.getChildShape(i)->isConvex()) {
            return false;
        }
    }
    return true;
}

/// Calls `f(childIndex, shape, worldPose)` for each convex part of the object (-1: the object's own
/// shape).
template <class F>
void ForEachPart(const btCollisionObject& o, F&& f) {
    const btCollisionShape* shape = o.getCollisionShape();
    if (!shape->isCompound()) {
        f(-1, *static_cast<const btConvexShape*>(shape), o.getWorldTransform());
        return;
    }
    const auto& compound = *static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        f(i, *static_cast<const btConvexShape*>(compound.getChildShape(i)),
          o.getWorldTransform() * compound.getChildTransform(i));
    }
}

/// A sphere against a sphere or a box, worked out directly; false when the pair is of other shapes.
bool SimpleOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                   const btTransform& tb, bool& overlap) {
    if (a.getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        return false;
    }
    const float radius = static_cast<const btSphereShape&>(a).getRadius();
    if (b.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const float reach = radius + static_cast<const btSphereShape&>(b).getRadius();
        overlap = (ta.getOrigin() - tb.getOrigin()).length2() <= reach * reach;
        return true;
    }
    if (b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape&>(b).getHalfExtentsWithMargin();
        const btVector3 centre = tb.invXform(ta.getOrigin());
        btVector3 nearest = centre;
        nearest.setMax(-half);
        nearest.setMin(half);
        overlap = (centre - nearest).length2() <= radius * radius;
        return true;
    }
    return false;
}

/// Whether two convex shapes, margins included, meet: GJK on their cores, then the margins; cores
/// that overlap (or a GJK that cannot tell) need no depth, only EPA's yes or no.
bool Overlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    bool overlap = false;
    if (SimpleOverlap(a, ta, b, tb, overlap) || SimpleOverlap(b, tb, a, ta, overlap)) {
        return overlap;
    }
    btVector3 minA, maxA, minB, maxB;
    a.getAabb(ta, minA, maxA);
    b.getAabb(tb, minB, maxB);
    if (!TestAabbAgainstAabb2(minA, maxA, minB, maxB)) {
        return false;
    }
    btGjkEpaSolver2::sResults results;
    const btVector3 guess = ta.getOrigin() - tb.getOrigin();
    if (btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, results)) {
        return results.distance <= a.getMargin() + b.getMargin();
    }
    return results.status == btGjkEpaSolver2::sResults::Penetrating ||
           btGjkEpaSolver2::Penetration(&a, ta, &b, tb, guess, results);
}

}  // namespace

bool TriggerPairAlgorithm::Serves(const btCollisionObject& a, const btCollisionObject& b) {
    return (IsTrigger(a) || IsTrigger(b)) && IsConvexOrCompoundOfConvex(*a.getCollisionShape()) &&
           IsConvexOrCompoundOfConvex(*b.getCollisionShape());
}

void TriggerPairAlgorithm::AttachTo(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                    PhysicsWorldImpl& impl) {
    btCollisionAlgorithmConstructionInfo info(&dispatcher, 0);
    // Allocated apart from the dispatcher's pool (its slots may be smaller); Bullet's free of a
    // pair's algorithm hands memory it did not pool back to the aligned allocator.
    void* memory = btAlignedAlloc(sizeof(TriggerPairAlgorithm), 16);
    pair.m_algorithm = new (memory) TriggerPairAlgorithm(
        info, impl, static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
        static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
}

TriggerPairAlgorithm::TriggerPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                           PhysicsWorldImpl& impl, const btCollisionObject* a,
                                           const btCollisionObject* b)
    : btCollisionAlgorithm(info), impl_(impl), slot_(impl.triggerPairs.size()), objects_{a, b} {
    impl.triggerPairs.push_back(this);
}

TriggerPairAlgorithm::~TriggerPairAlgorithm() {
    std::vector<TriggerPairAlgorithm*>& list = impl_.triggerPairs;
    list[slot_] = list.back();
    list[slot_]->slot_ = slot_;
    list.pop_back();
}

void TriggerPairAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                            const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                                            btManifoldResult*) {
    const btCollisionObject& a = *body0->getCollisionObject();
    const btCollisionObject& b = *body1->getCollisionObject();
    if (tested_ && !Changed(a, b)) {
        return;
    }
    Test(a, b);
    Remember(a, b);
}

bool TriggerPairAlgorithm::Changed(const btCollisionObject& a, const btCollisionObject& b) const {
    // A body's parts can also move within it while its pose stays.
    return &a != objects_[0] || &b != objects_[1] || !(a.getWorldTransform() == poses_[0]) ||
           !(b.getWorldTransform() == poses_[1]) || PartsRevision(a) != partsRevisions_[0] ||
           PartsRevision(b) != partsRevisions_[1];
}

void TriggerPairAlgorithm::Remember(const btCollisionObject& a, const btCollisionObject& b) {
    tested_ = true;
    objects_[0] = &a;
    objects_[1] = &b;
    poses_[0] = a.getWorldTransform();
    poses_[1] = b.getWorldTransform();
    partsRevisions_[0] = PartsRevision(a);
    partsRevisions_[1] = PartsRevision(b);
}

std::uint32_t TriggerPairAlgorithm::PartsRevision(const btCollisionObject& o) {
    return o.getUserIndex() == kUserBody ? static_cast<const BodyProxy*>(o.getUserPointer())->partsRevision
                                         : 0;
}

void TriggerPairAlgorithm::Test(const btCollisionObject& a, const btCollisionObject& b) {
    overlaps_.clear();
    ForEachPart(a, [&](int ia, const btConvexShape& sa, const btTransform& ta) {
        ForEachPart(b, [&](int ib, const btConvexShape& sb, const btTransform& tb) {
            if (Overlap(sa, ta, sb, tb)) {
                overlaps_.emplace_back(ia, ib);
            }
        });
    });
}

}  // namespace engine
