#pragma once
// Transform: position, rotation and scale of a GameObject relative to its parent, and the hierarchy.
// World values are derived from the chain of parents when first read after a change and kept until
// this transform or an ancestor changes again, so reads are cheap and always current.
// Space: left-handed, y up, z forward, x right; metres; rotations as quaternions, Euler in degrees.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectArena.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform final : public Component {
  public:
    enum class Space { World, Self };

    // --- Local values (relative to the parent) ---
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    /// Sets a local rotation read back from localRotation() as it stands, without normalizing it
    /// again (that can move its last bit), for a cache that puts back a pose it kept.
    void RestoreLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    // --- World values ---
    // Kept values are returned inline; the rest is worked out on the first read after a change.
    Vector3 position() const {
        return KeepsWorld() && worldPositionValid_ ? worldPosition_ : WorkOutPosition();
    }
    Quaternion rotation() const {
        UpdateWorld();
        return worldRotation_;
    }
    Vector3 lossyScale() const {
        UpdateWorld();
        return worldScale_;
    }
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    /// Turns the object so its forward axis points along `direction` (world).
    void SetForward(const Vector3& direction);

    // --- Conversions ---
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    /// Rotation only (no scale).
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;
    /// Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& local) const;

    // --- Movement helpers ---
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up);

    // --- Hierarchy ---
    Transform* parent() const { return parent_; }
    /// Moves under `newParent` (null: the scene root). With keepWorld the world position, rotation
    /// and (as far as it can be expressed) scale stay; otherwise the local values stay.
    void SetParent(Transform* newParent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    /// A child by name, or a "/"-separated path of names down from it; null when none.
    Transform* Find(std::string_view path) const;
    /// The first descendant named `name` at any depth (depth first, inactive ones included); null when none.
    Transform* FindDeep(std::string_view name) const;
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;

    // --- Watching (for systems that mirror poses, such as the physics world) ---
    /// A watched transform that changes (its local values, its parent, an ancestor's pose, or its
    /// object's layer) is queued once until the next TakeChangedWatched, so a mirror touches only
    /// what moved. Watches are counted: each Watch needs its Unwatch. Setting a value it already has
    /// is no change.
    void Watch();
    void Unwatch();
    /// The watched transforms changed since the last call, each once, in the order they changed.
    static std::vector<Transform*> TakeChangedWatched();
    /// The same into `taken`, whose storage then holds the next changes (a mirror that takes them
    /// every step allocates nothing).
    static void TakeChangedWatched(std::vector<Transform*>& taken);
    /// Queues a watched transform for a change that is not of its pose (its object's layer).
    void NoteWatchedChange();
    /// A number the first mirror that watches this transform keeps here (0: none), so that it reaches
    /// its record of a queued change without a lookup; other mirrors of it look theirs up.
    std::uint32_t mirrorSlot() const { return mirrorSlot_; }
    void SetMirrorSlot(std::uint32_t slot) { mirrorSlot_ = slot; }
    /// Counts the parent changes of every transform: a mirror that reads the same count as before
    /// knows that no chain of parents changed in between, without walking one.
    static std::uint64_t parentChanges() { return parentChanges_; }

    ~Transform() override;

    // Transforms have a pool of their own in the arena: the walks over a figure read only them.
    static void* operator new(std::size_t size) {
        return ObjectArena::Allocate(size, ObjectArena::Pool::Transforms);
    }
    static void operator delete(void* block, std::size_t size) {
        ObjectArena::Free(block, size, ObjectArena::Pool::Transforms);
    }

  private:
    friend class GameObject;
    friend class Runtime;
    Transform() = default;

    /// From this many transforms (itself included) a subtree is stamped: its own change bumps a stamp
    /// that the kept world values below it are checked against, instead of walking into every one of
    /// them (a walking figure's root moves every frame over some fifty bones, points and volumes).
    static constexpr std::uint32_t kStampedSubtree = 16;

    /// Drops the kept world values here and below, and queues the watched transforms here and below.
    /// Below an unstamped transform the walk goes only where there is something to do: into a child
    /// that keeps world values, or that holds watched transforms not yet queued since the last take.
    /// A stamped transform bumps its stamp and visits only its hooks, in one list.
    void MarkChanged();
    void DetachFromParent();
    /// Adds `watches` and `transforms` to the counts of this transform's ancestors, and stamps or
    /// unstamps those whose subtree crossed kStampedSubtree.
    void CountAbove(std::int64_t watches, std::int64_t transforms) const;
    /// Starts or stops stamping this subtree (its size crossed kStampedSubtree).
    void SetStamped(bool stamped);
    /// Sets `stamper` as the stamp that this transform's descendants up to the next stamped ones check.
    void SetStamperBelow(Transform* stamper);
    /// Drops the kept world values of the whole subtree (a change of its parents or stamps).
    void ForgetWorld();
    /// The watched and the stamped transforms below this one, in depth-first order.
    const std::vector<Transform*>& Hooks();
    void CollectHooks(std::vector<Transform*>& out) const;
    /// This subtree and those above it no longer count as wholly queued since the last take: it holds
    /// a watched transform that no mark queued yet.
    void UnmarkUpward();
    /// The hooks of every stamped ancestor are to be collected again.
    void NoteHooksChanged() const {
        for (Transform* t = stamper_; t; t = t->stamper_) {
            t->hooksKept_ = false;
        }
    }

    /// The kept world rotation and scale are current: nothing changed since they were worked out.
    bool KeepsWorld() const { return worldValid_ && stamp_ == StamperStamp(); }
    std::uint64_t StamperStamp() const { return stamper_ ? stamper_->moves_ : 0; }
    /// Every watched transform of this subtree was queued since the last take.
    bool QueuedSinceTake() const {
        return markedIn_ == markEpoch_ || (stamper_ && stamper_->markedIn_ == markEpoch_);
    }
    /// Computes the world rotation and scale (and those of every ancestor) if a change dropped them.
    void UpdateWorld() const {
        if (!KeepsWorld()) {
            WorkOutWorld();
        }
    }
    void WorkOutWorld() const;
    Vector3 WorkOutPosition() const;

    // World values kept from the last read (computed exactly as a walk up the parents would, so a
    // cached value and a fresh one agree to the bit). A transform that keeps world values has
    // ancestors that keep theirs, so a change stops at a subtree already dropped.
    mutable Quaternion worldRotation_ = Quaternion::identity;
    mutable Vector3 worldScale_ = Vector3::one;
    mutable Vector3 worldPosition_ = Vector3::zero;
    mutable bool worldValid_ = false;          // worldRotation_ and worldScale_, while stamp_ is current
    mutable bool worldPositionValid_ = false;  // only while worldValid_
    bool queued_ = false;
    bool stamped_ = false;    // the subtree holds kStampedSubtree transforms or more
    bool hooksKept_ = false;  // hooks_ is current
    /// The nearest stamped ancestor (null: none); kept values are current while stamp_ equals its moves_.
    Transform* stamper_ = nullptr;
    mutable std::uint64_t stamp_ = 0;
    std::uint64_t moves_ = 0;  // when stamped: a fresh value of stampClock_ at every change
    std::uint32_t subtreeSize_ = 1;
    std::uint32_t mirrorSlot_ = 0;

    static inline std::vector<Transform*> changedWatched_;
    static inline std::uint64_t parentChanges_ = 0;
    /// Hands out the stamps: unique over all stamped transforms, so a stamp kept under a former
    /// stamper never matches the new one.
    static inline std::uint64_t stampClock_ = 0;
    /// Counts the takes of the watched changes. A transform marked in the current count has every
    /// watched transform of its subtree queued, so marking it again (a move and then a turn, or every
    /// bone of a body that already moved) need not look for them.
    static inline std::uint64_t markEpoch_ = 1;
    std::uint64_t markedIn_ = 0;
    std::uint32_t watchers_ = 0;
    std::uint32_t watchedBelow_ = 0;  // the watches of this transform and all its descendants

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<Transform*> hooks_;
};

}  // namespace engine
