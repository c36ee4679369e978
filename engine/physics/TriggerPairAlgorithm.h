#pragma once
// Internal to engine/physics: Bullet's narrowphase for a pair where one side is one of our triggers.
// A trigger only needs to know whether it overlaps the other side, so instead of contact points
// (GJK plus EPA's penetration depth, and persistent manifolds) this asks whether the two shapes,
// margins included, meet (worked out directly for a ball against a ball, a box or a capsule and for a
// capsule against a box, else by GJK); against a body it asks per child of the body's compound, so the
// events name the child collider. While neither side moves (nor a body's parts within it) the last
// answer stands, with the touching pairs of colliders it gives.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

class TriggerPairAlgorithm final : public btCollisionAlgorithm {
  public:
    /// Whether this algorithm serves the pair: one side a trigger of ours, both sides convex shapes or
    /// compounds of them (a trigger against a triangle mesh keeps Bullet's own algorithm).
    static bool Serves(const btCollisionObject& a, const btCollisionObject& b);
    /// Puts a new one on the broadphase pair; Bullet frees it with the pair.
    static void AttachTo(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, PhysicsWorldImpl& impl);

    ~TriggerPairAlgorithm() override;
    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray&) override {}

    /// Adds the touching pairs of colliders the last test found. Only those in the world's list of
    /// touching trigger pairs have any.
    void AppendTouches(std::vector<TouchPair>& out) const {
        out.push_back(touch_);
        out.insert(out.end(), moreTouches_.begin(), moreTouches_.end());
    }

  private:
    static constexpr std::size_t kNotTouching = std::numeric_limits<std::size_t>::max();
    TriggerPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info, PhysicsWorldImpl& impl,
                         const btCollisionObject* a, const btCollisionObject* b);
    /// Whether either side moved or changed shape since the last test.
    bool Changed(const btCollisionObject& a, const btCollisionObject& b) const;
    void Remember(const btCollisionObject& a, const btCollisionObject& b);
    /// Counts the moves of a body's parts within it (0 for an object that is not a body).
    static std::uint32_t PartsRevision(const btCollisionObject& o);
    void Test(const btCollisionObject& a, const btCollisionObject& b);

    /// Puts the pair into the world's list of touching trigger pairs or takes it out.
    void ListTouching(bool touching);

    // What a step reads of a pair that stays as it was, in as few cache lines as it fits: the
    // touches, then what tells whether a side moved.
    TouchPair touch_;                          // the first touching pair, if any
    std::vector<TouchPair> moreTouches_;       // the others
    std::size_t touchingSlot_ = kNotTouching;  // place in the world's list of touching trigger pairs
    const btCollisionObject* objects_[2];
    bool tested_ = false;
    std::uint32_t partsRevisions_[2] = {0, 0};
    PhysicsWorldImpl& impl_;
    std::size_t slot_;  // place in the world's list of trigger pairs
    btTransform poses_[2];
};

}  // namespace engine
