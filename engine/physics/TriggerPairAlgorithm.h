#pragma once
// Internal to engine/physics: Bullet's narrowphase for a pair where one side is one of our triggers.
// A trigger only needs to know whether it overlaps the other side, so instead of contact points
// (GJK plus EPA's penetration depth, and persistent manifolds) this asks GJK whether the two shapes,
// margins included, meet; against a body it asks per child of the body's compound, so the events
// name the child collider. While neither side moves (nor a body's parts within it) the last answer
// stands.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

struct PhysicsWorldImpl;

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

    const btCollisionObject* object0() const { return objects_[0]; }
    const btCollisionObject* object1() const { return objects_[1]; }
    /// The overlapping parts found by the last test: child index on each side (-1: not a compound).
    const std::vector<std::pair<int, int>>& overlaps() const { return overlaps_; }

  private:
    TriggerPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info, PhysicsWorldImpl& impl,
                         const btCollisionObject* a, const btCollisionObject* b);
    /// Whether either side moved or changed shape since the last test.
    bool Changed(const btCollisionObject& a, const btCollisionObject& b) const;
    void Remember(const btCollisionObject& a, const btCollisionObject& b);
    /// Counts the moves of a body's parts within it (0 for an object that is not a body).
    static std::uint32_t PartsRevision(const btCollisionObject& o);
    void Test(const btCollisionObject& a, const btCollisionObject& b);

    PhysicsWorldImpl& impl_;
    std::size_t slot_;  // place in the world's list of trigger pairs
    const btCollisionObject* objects_[2];
    bool tested_ = false;
    btTransform poses_[2];
    std::uint32_t partsRevisions_[2] = {0, 0};
    std::vector<std::pair<int, int>> overlaps_;
};

}  // namespace engine
