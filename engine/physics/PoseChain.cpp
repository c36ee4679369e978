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

PoseChain::Change PoseChain::Compare(const Transform& t) const {
    const Transform* current = &t;
    Change change = Change::None;
    for (const Node& n : nodes_) {
        if (current != n.node || current->parent() != n.parent) {
            return Change::Reparented;
        }
        if (change == Change::None &&
            (!Same(current->localPosition(), n.position) || !Same(current->localRotation(), n.rotation) ||
             !Same(current->localScale(), n.scale))) {
            change = Change::Moved;
        }
        current = current->parent();
    }
    return current ? Change::Reparented : change;
}

void PoseChain::Capture(const Transform& t) {
    nodes_.clear();
    for (const Transform* n = &t; n; n = n->parent()) {
        nodes_.push_back({n, n->parent(), n->localPosition(), n->localRotation(), n->localScale()});
    }
}

}  // namespace engine
