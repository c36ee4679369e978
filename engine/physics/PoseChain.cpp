/*
 * Remembers a transform's pose and its ancestors, so a later Compare can tell whether it stayed
 * put, moved or got another parent chain. Capture stores the state that Compare checks against.
 * While the static count of parent changes stands still, both skip the walk up the chain.
 */
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
}  // namespace

PoseChain::Change PoseChain::Compare(const Transform& t) {
    if (Reparented(t)) {
        return Change::Reparented;
    }
    const bool same =
        Same(t.position(), position_) && Same(t.rotation(), rotation_) && Same(t.lossyScale(), scale_);
    return same ? Change::None : Change::Moved;
}

bool PoseChain::Reparented(const Transform& t) {
    if (parentChanges_ != Transform::parentChanges()) {
        if (!SameParents(t)) {
            return true;
        }
        // The chain is intact, so the change was elsewhere; taking the new count spares the next
        // call the walk.
        parentChanges_ = Transform::parentChanges();
    }
    return false;
}

void PoseChain::CaptureParents(const Transform& t) {
    if (parentChanges_ != Transform::parentChanges()) {
        parents_.clear();
        for (const Transform* p = t.parent(); p; p = p->parent()) {
            parents_.push_back(p);
        }
        parentChanges_ = Transform::parentChanges();
    }
}

void PoseChain::Capture(const Transform& t) {
    CaptureParents(t);
    position_ = t.position();
    rotation_ = t.rotation();
    scale_ = t.lossyScale();
}

bool PoseChain::SameParents(const Transform& t) const {
    const Transform* p = t.parent();
    for (const Transform* kept : parents_) {
        // Kept pointers are never null, so a chain that became shorter fails here before p is
        // dereferenced.
        if (p != kept) {
            return false;
        }
        p = p->parent();
    }
    return p == nullptr;
}

}  // namespace engine
