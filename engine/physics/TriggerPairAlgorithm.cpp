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

/// The segment between a capsule's two cap centres (its core, which its radius rounds), in world space.
void CapsuleCore(const btCapsuleShape& capsule, const btTransform& t, btVector3& from, btVector3& to) {
    btVector3 half(0.0f, 0.0f, 0.0f);
    half[capsule.getUpAxis()] = capsule.getHalfHeight();
    from = t * half;
    to = t * -half;
}

/// Squared distance from the point to the segment [from, to].
btScalar PointSegmentDistance2(const btVector3& point, const btVector3& from, const btVector3& to) {
    const btVector3 along = to - from;
    const btScalar length2 = along.length2();
    const btScalar t =
        length2 > 0.0f ? btMax(btScalar(0), btMin(btScalar(1), (point - from).dot(along) / length2)) : 0.0f;
    return (from + along * t - point).length2();
}

/// Squared distance from the point to the box |x_i| <= half_i.
btScalar PointBoxDistance2(const btVector3& point, const btVector3& half) {
    btScalar sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const btScalar out = btFabs(point[i]) - half[i];
        if (out > 0.0f) {
            sum += out * out;
        }
    }
    return sum;
}

/// Squared distance from the segment from + t * along (t in [0, 1]) to the box |x_i| <= half_i, both
/// in the box's space. Along the segment the squared distance is convex, and between the points where
/// the segment crosses a face's plane it is one quadratic: its least value lies at a crossing, at an
/// end, or at the vertex of one of those quadratics.
btScalar SegmentBoxDistance2(const btVector3& from, const btVector3& along, const btVector3& half) {
    btScalar cuts[8] = {0.0f};  // both ends and up to six crossings, in order
    int n = 1;
    for (int i = 0; i < 3; ++i) {
        if (along[i] == 0.0f) {
            continue;
        }
        for (const btScalar plane : {-half[i], half[i]}) {
            const btScalar t = (plane - from[i]) / along[i];
            if (t > 0.0f && t < 1.0f) {
                int at = n++;
                for (; cuts[at - 1] > t; --at) {
                    cuts[at] = cuts[at - 1];
                }
                cuts[at] = t;
            }
        }
    }
    cuts[n++] = 1.0f;
    btScalar best = PointBoxDistance2(from, half);
    for (int k = 1; k < n; ++k) {
        best = btMin(best, PointBoxDistance2(from + along * cuts[k], half));
        // The faces the segment is outside of between the two cuts, and the least of their quadratic.
        const btVector3 middle = from + along * (0.5f * (cuts[k - 1] + cuts[k]));
        btScalar slope = 0.0f;
        btScalar curve = 0.0f;
        for (int i = 0; i < 3; ++i) {
            if (btFabs(middle[i]) > half[i]) {
                const btScalar face = middle[i] > 0.0f ? half[i] : -half[i];
                slope += along[i] * (from[i] - face);
                curve += along[i] * along[i];
            }
        }
        if (curve > 0.0f) {
            const btScalar t = btMax(cuts[k - 1], btMin(cuts[k], -slope / curve));
            best = btMin(best, PointBoxDistance2(from + along * t, half));
        }
    }
    return best;
}

/// A sphere against a sphere, a box or a capsule, and a capsule against a box, worked out directly
/// (a trigger meets a crowd's capsules and volumes every step); false when the pair is of other
/// shapes. A capsule is its core segment rounded by its radius, a box its core rounded by its margin,
/// as GJK sees them.
bool SimpleOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                   const btTransform& tb, bool& overlap) {
    if (a.getShapeType() == CAPSULE_SHAPE_PROXYTYPE && b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(b);
        btVector3 from, to;
        CapsuleCore(static_cast<const btCapsuleShape&>(a), ta, from, to);
        from = tb.invXform(from);
        to = tb.invXform(to);
        const btScalar reach = static_cast<const btCapsuleShape&>(a).getRadius() + box.getMargin();
        overlap = SegmentBoxDistance2(from, to - from, box.getHalfExtentsWithoutMargin()) <= reach * reach;
        return true;
    }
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
    if (b.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(b);
        btVector3 from, to;
        CapsuleCore(capsule, tb, from, to);
        const float reach = radius + capsule.getRadius();
        overlap = PointSegmentDistance2(ta.getOrigin(), from, to) <= reach * reach;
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
    // On a cache line of its own: a step reads its first line for every pair.
    void* memory = btAlignedAlloc(sizeof(TriggerPairAlgorithm), 64);
    pair.m_algorithm = new (memory) TriggerPairAlgorithm(
        info, impl, static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
        static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
}

TriggerPairAlgorithm::TriggerPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                           PhysicsWorldImpl& impl, const btCollisionObject* a,
                                           const btCollisionObject* b)
    : btCollisionAlgorithm(info), objects_{a, b}, impl_(impl), slot_(impl.triggerPairs.size()) {
    impl.triggerPairs.push_back(this);
}

TriggerPairAlgorithm::~TriggerPairAlgorithm() {
    ListTouching(false);
    std::vector<TriggerPairAlgorithm*>& list = impl_.triggerPairs;
    list[slot_] = list.back();
    list[slot_]->slot_ = slot_;
    list.pop_back();
}

void TriggerPairAlgorithm::ListTouching(bool touching) {
    std::vector<TriggerPairAlgorithm*>& list = impl_.touchingTriggerPairs;
    if (touching && touchingSlot_ == kNotTouching) {
        touchingSlot_ = list.size();
        list.push_back(this);
    } else if (!touching && touchingSlot_ != kNotTouching) {
        list[touchingSlot_] = list.back();
        list[touchingSlot_]->touchingSlot_ = touchingSlot_;
        list.pop_back();
        touchingSlot_ = kNotTouching;
    }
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
    bool touching = false;
    moreTouches_.clear();
    ForEachPart(a, [&](int ia, const btConvexShape& sa, const btTransform& ta) {
        ForEachPart(b, [&](int ib, const btConvexShape& sb, const btTransform& tb) {
            TouchPair pair;
            if (!Overlap(sa, ta, sb, tb) || !impl_.TriggerTouch(a, ia, b, ib, pair)) {
                return;
            }
            if (touching) {
                moreTouches_.push_back(pair);
            } else {
                touch_ = pair;
                touching = true;
            }
        });
    });
    ListTouching(touching);
}

}  // namespace engine
