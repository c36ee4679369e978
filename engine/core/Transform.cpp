/*
 * Keeps a tree of local poses and works out world values on demand. Setters store a local value
 * and call MarkChanged, which drops kept world values and queues watched transforms; the next read
 * recomputes up to the nearest ancestor that is still current. Large subtrees use stamps instead
 * of a full walk: a change bumps the stamper's moves_, and descendants find their stamp_ out of
 * date when read. Child lists, subtree counts, stamper_ links and hook lists must change together,
 * which SetParent and DetachFromParent see to in a fixed order.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// An axis whose divisor is no larger than 1e-8 gives 0 instead of infinity or NaN: (6, 5, 4) by
// (2, 0, 1) gives (3, 0, 4).
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    auto div = [](float x, float y) { return Mathf::Abs(y) > 1e-8f ? x / y : 0.0f; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

namespace {
// Exact comparison, so even a last-bit difference counts as a change. NaN equals nothing and is a
// change each time.
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
}  // namespace

void Transform::SetLocalPosition(const Vector3& p) {
    if (Same(p, localPosition_)) {
        return;
    }
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalized before the comparison, because the stored rotation is normalized too; a scaled
    // copy of it should not count as a change.
    const Quaternion n = q.normalized();
    if (Same(n, localRotation_)) {
        return;
    }
    localRotation_ = n;
    MarkChanged();
}

void Transform::RestoreLocalRotation(const Quaternion& q) {
    if (Same(q, localRotation_)) {
        return;
    }
    localRotation_ = q;
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    if (Same(s, localScale_)) {
        return;
    }
    localScale_ = s;
    MarkChanged();
}

void Transform::WorkOutWorld() const {
    if (parent_) {
        // The parent must be current before its values are read; this climbs until it meets an
        // ancestor that still keeps its own.
        parent_->UpdateWorld();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    } else {
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    stamp_ = StamperStamp();
    worldValid_ = true;
    worldPositionValid_ = false;  // it may hold a position from before the stamper's last move
}

Vector3 Transform::WorkOutPosition() const {
    UpdateWorld();
    if (!worldPositionValid_) {
        // The parent chain point by point: composing cached matrices would round differently.
        worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        worldPositionValid_ = true;
    }
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // Both values first and one change mark, so the subtree is walked once.
    const Vector3 position = parent_ ? parent_->InverseTransformPoint(p) : p;
    const Quaternion rotation = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    if (Same(position, localPosition_) && Same(rotation, localRotation_)) {
        return;
    }
    localPosition_ = position;
    localRotation_ = rotation;
    MarkChanged();
}

void Transform::SetForward(const Vector3& direction) {
    SetRotation(Quaternion::LookRotation(direction));
}

// Each level scales, then rotates, then translates. With no parent, scale 2, no rotation and
// position (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0).
Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Level by level up the parents, in a loop rather than a call per level.
    Vector3 point = local;
    for (const Transform* t = this; t; t = t->parent_) {
        point = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, point);
    }
    return point;
}

// Undoes the outermost parent first, then each level in reverse order: (7, 0, 0) less position (1,
// 0, 0), divided by scale 2, is (3, 0, 0) again. An axis scaled to zero comes back as 0.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return SafeDivide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // Self turns delta by the rotation only, so the distance moved does not depend on scale.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 direction = worldTarget - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays.
    if (direction.sqrMagnitude() < 1e-12f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) {
        return;
    }
    // Starts at newParent itself, so parenting to itself is refused too. A cycle would make every
    // walk up the parents endless.
    for (Transform* t = newParent; t; t = t->parent_) {
        if (t == this) {
            Log::Error("SetParent: '", gameObject().name, "' cannot become a child of its own descendant");
            return;
        }
    }
    // Read before detaching, while the old parent chain still defines them.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    ++parentChanges_;
    if (parent_) {
        // Linked before counting: if the added size stamps an ancestor, SetStamperBelow has to
        // reach this subtree through children_.
        parent_->children_.push_back(this);
        CountAbove(watchedBelow_, subtreeSize_);
        // Looked up after CountAbove, which may just have stamped the parent or one above it.
        Transform* stamper = parent_->stamped_ ? parent_ : parent_->stamper_;
        stamper_ = stamper;
        if (!stamped_) {
            SetStamperBelow(stamper);
        }
        NoteHooksChanged();
        if (watchedBelow_ > 0) {
            parent_->UnmarkUpward();  // the mark below must queue what it carries
        }
    }
    if (keepWorld) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ =
            parent_ ? (Quaternion::Inverse(parent_->rotation()) * worldRot).normalized() : worldRot;
        localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    }
    ForgetWorld();
    MarkChanged();
    gameObject().RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Only direct children are matched against each path part. If a child called "Arm" has no "Hand"
// below it, "Arm/Hand" goes on to the next child called "Arm".
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        if (Transform* found = child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject().name == name) {
            return child;
        }
        // A match deep under an earlier child wins over a later direct child.
        if (Transform* found = child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return *t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::MarkChanged() {
    // Both answers are taken before the flags below are cleared, since KeepsWorld depends on
    // worldValid_.
    const bool kept = KeepsWorld();
    const bool queued = QueuedSinceTake();
    worldValid_ = false;
    worldPositionValid_ = false;
    if (!kept && queued) {
        return;  // the subtree dropped its kept values before and its watched ones are queued
    }
    if (!queued) {
        NoteWatchedChange();
    }
    if (stamped_) {
        // A stamped hook's own stamp is bumped too, for the kept values below it; every watched
        // transform below is queued now (or was, with this one).
        for (Transform* hook : Hooks()) {
            if (!queued) {
                hook->NoteWatchedChange();
            }
            if (hook->stamped_) {
                hook->moves_ = ++stampClock_;
                hook->markedIn_ = markEpoch_;
            }
        }
        // Descendants checked against this stamp need no visit: if they kept 40 and moves_ is now
        // 41, KeepsWorld fails for them.
        moves_ = ++stampClock_;
    } else {
        for (Transform* child : children_) {
            if (child->KeepsWorld() || (child->watchedBelow_ > 0 && !child->QueuedSinceTake())) {
                child->MarkChanged();
            }
        }
    }
    markedIn_ = markEpoch_;
}

const std::vector<Transform*>& Transform::Hooks() {
    if (!hooksKept_) {
        hooks_.clear();
        CollectHooks(hooks_);
        hooksKept_ = true;
    }
    return hooks_;
}

// Goes on below stamped children as well, so one list reaches nested stamped transforms and their
// hooks without recursion in MarkChanged.
void Transform::CollectHooks(std::vector<Transform*>& out) const {
    for (Transform* child : children_) {
        if (child->stamped_ || child->watchers_ > 0) {
            out.push_back(child);
        }
        child->CollectHooks(out);
    }
}

// When stamping stops, the descendants fall back to this transform's own stamper. Lists above
// change too, because a stamped transform is a hook itself.
void Transform::SetStamped(bool stamped) {
    stamped_ = stamped;
    hooks_.clear();
    hooksKept_ = false;
    SetStamperBelow(stamped ? this : stamper_);
    NoteHooksChanged();
    ForgetWorld();
}

void Transform::SetStamperBelow(Transform* stamper) {
    for (Transform* child : children_) {
        child->stamper_ = stamper;
        // Transforms below a stamped child answer to that child, so only the child's own link
        // changes.
        if (!child->stamped_) {
            child->SetStamperBelow(stamper);
        }
    }
}

// Visits the whole subtree without the shortcuts of MarkChanged, since those rely on stamps and
// links that have just changed.
void Transform::ForgetWorld() {
    worldValid_ = false;
    worldPositionValid_ = false;
    if (stamped_) {
        moves_ = ++stampClock_;
    }
    for (Transform* child : children_) {
        child->ForgetWorld();
    }
}

void Transform::Watch() {
    ++watchers_;
    ++watchedBelow_;
    CountAbove(1, 0);
    NoteHooksChanged();
    UnmarkUpward();  // the next mark must reach here
}

void Transform::UnmarkUpward() {
    for (Transform* t = this; t; t = t->parent_) {
        // Epochs start at 1 and only count up, so 0 never matches the current one.
        t->markedIn_ = 0;
    }
}

void Transform::CountAbove(std::int64_t watches, std::int64_t transforms) const {
    for (Transform* t = parent_; t; t = t->parent_) {
        t->watchedBelow_ = static_cast<std::uint32_t>(t->watchedBelow_ + watches);
        t->subtreeSize_ = static_cast<std::uint32_t>(t->subtreeSize_ + transforms);
    }
    // Watches alone cannot carry a subtree across the stamping size.
    if (transforms == 0) {
        return;
    }
    for (Transform* t = parent_; t; t = t->parent_) {
        // With a threshold of 16, a subtree of 17 that loses a branch of 2 drops to 15 and is no
        // longer stamped.
        const bool stamped = t->subtreeSize_ >= kStampedSubtree;
        if (stamped != t->stamped_) {
            t->SetStamped(stamped);
        }
    }
}

void Transform::NoteWatchedChange() {
    // The flag keeps a transform from entering the queue twice between takes.
    if (watchers_ > 0 && !queued_) {
        queued_ = true;
        changedWatched_.push_back(this);
    }
}

void Transform::Unwatch() {
    if (watchers_ > 0) {
        --watchers_;
        --watchedBelow_;
        CountAbove(-1, 0);
        NoteHooksChanged();
    }
    // Once the last watch is gone, a pending entry is removed so that no later take returns it.
    if (watchers_ == 0 && queued_) {
        queued_ = false;
        std::erase(changedWatched_, this);
    }
}

std::vector<Transform*> Transform::TakeChangedWatched() {
    std::vector<Transform*> taken;
    TakeChangedWatched(taken);
    return taken;
}

void Transform::TakeChangedWatched(std::vector<Transform*>& taken) {
    // Cleared before the swap, or the caller's old entries would become the new queue.
    taken.clear();
    taken.swap(changedWatched_);
    // Ends every mark at once, without a walk over the transforms, so the next change queues
    // watched ones again.
    ++markEpoch_;
    for (Transform* t : taken) {
        t->queued_ = false;
    }
}

Transform::~Transform() {
    // The queue holds raw pointers, so a destroyed transform must not stay in it.
    if (queued_) {
        std::erase(changedWatched_, this);
    }
}

void Transform::DetachFromParent() {
    if (!parent_) {
        return;
    }
    // Order matters: unlinking first keeps any restamping above from reaching this subtree, while
    // the hook notice needs the old stamper_ and the counts need the old parent_.
    std::erase(parent_->children_, this);
    NoteHooksChanged();
    CountAbove(-static_cast<std::int64_t>(watchedBelow_), -static_cast<std::int64_t>(subtreeSize_));
    parent_ = nullptr;
    ++parentChanges_;
    stamper_ = nullptr;
    if (!stamped_) {
        SetStamperBelow(nullptr);
    }
    ForgetWorld();
    MarkChanged();
}

}  // namespace engine
