#pragma once
// Internal to engine/physics: the Bullet side of PhysicsWorld. Only this folder's sources include it;
// public headers never do, so game code never sees Bullet.
//
// Representation:
//   - every Rigidbody is one btRigidBody whose shape is a compound of the solid colliders attached to
//     it (child index = position in BodyProxy::children), or the one solid collider's own shape when
//     it sits at the body's origin unrotated (Bullet then skips the compound's work per pair);
//   - every other collider is a btCollisionObject of its own: static (no body), a "follower" (trigger
//     or mesh of a body, kinematic, placed where the body puts it) or a character controller;
//   - btCollisionObject user pointer/index name the proxy (kUserCollider or kUserBody).
// Filtering of pairs is ours (layer matrix, body/static rules) through an overlap filter callback;
// every object is added with all group and mask bits.

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Runtime;
class Transform;
class Rigidbody;
class Joint;
class CharacterController;
class Behaviour;
struct BodyProxy;
struct PhysicsWorldImpl;

// [SECTION] conversions

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

constexpr int kUserCollider = 1;
constexpr int kUserBody = 2;

// [SECTION] pose change detection

/// The world pose of a transform and its chain of parents, to tell whether it moved or changed its
/// place in the hierarchy since the capture. The pose is the transform's kept world position,
/// rotation and scale, so a transform whose kept values are current is read without touching its
/// ancestors, and the chain is walked only when some transform's parent changed since it was last
/// checked. A change that leaves the world pose as it was to the bit (such as a change and its
/// undoing between two steps) is no move.
class PoseChain {
  public:
    enum class Change { None, Moved, Reparented };
    Change Compare(const Transform& t);
    void Capture(const Transform& t);
    /// The chain of parents alone, for a mirror that works its pose out again on every change.
    bool Reparented(const Transform& t);
    void CaptureParents(const Transform& t);

  private:
    bool SameParents(const Transform& t) const;

    std::uint64_t parentChanges_ = ~0ull;    // Transform::parentChanges() when parents_ was last true
    std::vector<const Transform*> parents_;  // the transform's parent, its parent, ... the root
    Vector3 position_;
    Quaternion rotation_;
    Vector3 scale_;
};

// [SECTION] proxies

/// The box a moving object last handed the broadphase as Bullet works it out each step (the shape's
/// bounds at the object's pose, widened by the contact threshold), with the pose and shape it is of:
/// while both hold to the bit, the step hands the same box again without working it out.
/// The box and its flag come first: a step hands most boxes without reading the rest.
struct AabbNote {
    btVector3 min, max;
    bool valid = false;
    const btCollisionShape* shape = nullptr;
    btTransform pose;
    bool Holds(const btCollisionObject& object) const;
    /// The box is the object's as Bullet works it out now (a debugging check).
    bool BoxHolds(const btCollisionObject& object) const;
    void Take(const btCollisionObject& object, const btVector3& boxMin, const btVector3& boxMax);
};

/// A collider's mirror. A frame syncs thousands of these and a step visits the moving ones' boxes,
/// so what those read comes first, in as few cache lines as it fits: the first line, the box last
/// handed the broadphase, the world pose, the chain and the shape; what builds and events read last.
struct ColliderProxy {
    Collider* collider = nullptr;
    Transform* transform = nullptr;             // the collider's, read without reading the collider
    BodyProxy* body = nullptr;                  // attached body, if any
    std::unique_ptr<btCollisionObject> object;  // standalone object (not in a compound)
    CharacterController* controller = nullptr;  // set when the collider is one
    std::uint32_t serial = 0;                   // registration order: deterministic event order
    int layer = 0;
    int childIndex = -1;
    bool pending = true;  // needs (re)building before the next use (set by every change of the shape)
    bool inCompound = false;
    bool trigger = false;
    // `world` was set from elsewhere than the transform (a body's write-back, a controller's move) and
    // the pose it was set at is in `chain`: a change of the transform that leaves that pose keeps it.
    bool worldKept = false;
    bool resolvedOnce = false;
    bool sweptValid = false;
    bool noStayWanted = false;  // none of the receivers handles trigger stays
    bool swept = false;         // a trigger swept along its path each step (in the world's list)
    AabbNote aabb;              // of `object`
    btTransform world = btTransform::getIdentity();  // shape pose in the world
    PoseChain chain;
    Vector3 scale = Vector3::one;
    ColliderShape scaled;                            // the shape with scale applied, as built
    btTransform local = btTransform::getIdentity();  // shape pose in its body's frame (compound child)
    Vector3 sweptFrom;                               // centre at the previous step (swept triggers)
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    // The behaviours that receive this collider's events (its object's and its body's object's),
    // rebuilt when either object's components change.
    std::vector<Ref<Behaviour>> receivers;
    std::uint64_t receiversOf[2] = {0, 0};  // componentsRevision of both objects when built
    // GameObject::LatestRevision() and the body when last found current: while neither changed,
    // neither object's components did.
    std::uint64_t receiversChecked = 0;
    const BodyProxy* receiversBody = nullptr;
};

struct JointProxy;

/// The shape of a body without solid parts. Such a body meets nothing, so its box in the broadphase
/// is one fixed point whatever its pose: moving it never touches the broadphase's tree.
struct NoPartsShape final : btEmptyShape {
    void getAabb(const btTransform&, btVector3& min, btVector3& max) const override {
        min.setZero();
        max.setZero();
    }
};

/// A body's mirror, laid out as ColliderProxy is: what a sync and each step read first.
struct BodyProxy {
    Rigidbody* body = nullptr;
    Transform* transform = nullptr;     // the body's, read without reading the body
    PhysicsWorldImpl* world = nullptr;  // the world it is registered in
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btDefaultMotionState> motion;
    std::uint32_t serial = 0;
    int layer = 0;
    std::uint32_t settingsRevision = ~0u;
    bool pending = true;
    bool inWorld = false;
    bool kinematic = false;
    /// A kinematic body with no collider, follower or joint meets nothing and moves nothing, so its
    /// transform is not watched and Bullet keeps its last pose (standing still) until something
    /// attaches to it, which poses it first (see Wake).
    bool idle = false;
    bool compoundDirty = true;
    bool moveQueued = false;       // in the world's list of move targets
    bool idleCheckQueued = false;  // in the world's list of bodies to check at the end of a flush
    /// What Bullet noted of a kinematic body's motion at a step where it stood still since the step
    /// before (its velocities worked out from a pose to the same pose). Until the body is placed
    /// again, noting its motion gives these same values, so the note is skipped.
    struct KinematicRest {
        bool valid = false;
        btScalar dt = 0.0f;
        btVector3 linear, angular;  // what a step compares, first
        btTransform pose;
    } rest;
    AabbNote aabb;  // of `rb` while kinematic
    PoseChain chain;
    std::vector<ColliderProxy*> children;   // compound children, in child-index order
    std::vector<ColliderProxy*> followers;  // standalone colliders that move with this body
    Vector3 preStepVelocity;                // linear velocity before the last step (contact reports)
    float drag = 0.0f, angularDrag = 0.0f;  // the body's, as last applied (read with the velocity)
    std::uint32_t partsRevision = 0;        // counts moves of its parts within it
    int depth = 0;
    std::vector<JointProxy*> joints;
    std::unique_ptr<btCompoundShape> compound;
    NoPartsShape empty;
};

struct JointProxy {
    Joint* joint = nullptr;
    BodyProxy* a = nullptr;
    BodyProxy* b = nullptr;  // null: the world
    std::unique_ptr<btTypedConstraint> constraint;
    bool inWorld = false;
};

/// A touching pair of colliders after a step, ordered by serial (a < b).
enum class EventType;
struct PendingEvent;

struct TouchPair {
    std::uint64_t key = 0;
    ColliderProxy* a = nullptr;
    ColliderProxy* b = nullptr;
    bool trigger = false;
};

struct RawContact {
    Vector3 point;
    Vector3 normalOnA;  // pointing from b towards a
    float separation = 0.0f;
    float impulse = 0.0f;
};

/// What the physics world mirrors of one watched transform. Nearly every one carries one collider
/// at most, so the first is held here and a sync reads no list for it (a sync reaches the record of
/// every changed transform: thousands a frame).
struct WatchedTransform {
    Transform* transform = nullptr;  // null: a free record
    BodyProxy* body = nullptr;
    ColliderProxy* collider = nullptr;  // the first
    std::vector<ColliderProxy*> more;   // the others
    void Add(ColliderProxy& cp);
    void Remove(const ColliderProxy& cp);
    bool Empty() const { return !body && !collider; }
};

class TriggerPairAlgorithm;

/// Bullet's dispatcher, knowing its world: a pair with one of our triggers gets the trigger
/// algorithm (an overlap test) instead of contact points.
struct PairDispatcher final : btCollisionDispatcher {
    PairDispatcher(btCollisionConfiguration* config, PhysicsWorldImpl& impl);
    PhysicsWorldImpl& impl;
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
};

struct DynamicsWorld;

/// Bullet's island manager, walking the world's bodies instead of every object. Bullet's own passes
/// write each object's island fields every step, though those of an object that is not a body (the
/// static city, triggers and other parts that follow a body, controllers) always get the same
/// values: they get them once, when added (see DynamicsWorld::addCollisionObject).
struct IslandManager final : btSimulationIslandManager {
    explicit IslandManager(DynamicsWorld& owner) : world(owner) {}
    DynamicsWorld& world;
    /// Gives an object the island fields that Bullet's island passes give a static or kinematic
    /// object at every step.
    static void LeaveOut(btCollisionObject& object);
    void updateActivationState(btCollisionWorld* colWorld, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* colWorld) override;
};

/// Bullet's dynamics world, noting the motion of only those kinematic bodies whose motion can have
/// changed since their last note, handing the broadphase the noted boxes of objects that did not
/// move since (see AabbNote), and building islands of its bodies alone (see IslandManager).
struct DynamicsWorld final : btDiscreteDynamicsWorld {
    DynamicsWorld(PhysicsWorldImpl& owner, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                  btConstraintSolver* solver, btCollisionConfiguration* config);
    PhysicsWorldImpl& impl;

    struct Mover {
        btCollisionObject* object;
        AabbNote* note;  // NoteOf(object), which holds while the object stays in the world
        btBroadphaseProxy* handle;
        /// Never sleeps (DISABLE_DEACTIVATION, which only our code changes) and has a note: its
        /// box can be handed without reading the object (see updateAabbs).
        bool awake;
    };
    /// The world's objects that can be active, in the world's order: all but our static colliders,
    /// which sleep for good (a city has thousands, and merely skipping them costs a cache miss each),
    /// and kinematic bodies asleep (idle ones; see MoversChanged).
    const std::vector<Mover>& Movers();
    /// Collects the movers again before the next use: an object left or joined the world, or a
    /// kinematic body fell asleep or may have woken up (only our code changes either).
    void MoversChanged() { moversValid_ = false; }
    struct Body {
        btRigidBody* rb;
        BodyProxy* proxy;
    };
    /// The movers that are bodies, in the world's order.
    const std::vector<Body>& Bodies();
    /// Counts the collections of movers: lists made of them hold while it stays.
    std::uint64_t moverCollections() {
        Movers();
        return collections_;
    }
    /// Whether the object is one of our static colliders (see Movers).
    static bool IsStaticCollider(const btCollisionObject& object);

    /// Bullet's box of a static or kinematic object (see AabbNote).
    static void TightAabb(const btCollisionObject& object, btVector3& min, btVector3& max);
    /// Where a static or kinematic object of ours keeps its note; null for others.
    static AabbNote* NoteOf(const btCollisionObject& object);

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

  protected:
    void saveKinematicState(btScalar timeStep) override;
    /// Bullet's own pass over every active object, handing noted boxes that still hold as they are.
    void updateAabbs() override;

  private:
    IslandManager islands_{*this};
    std::vector<Mover> movers_;
    std::vector<Body> bodies_;
    bool moversValid_ = false;
    std::uint64_t collections_ = 0;
};

/// Lets Bullet's broadphase ask us which pairs may exist.
struct OverlapFilter final : btOverlapFilterCallback {
    PhysicsWorldImpl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

/// What a query or a controller sweep found.
struct QueryHit {
    ColliderProxy* proxy = nullptr;
    float fraction = 1.0f;
    Vector3 point;
    Vector3 normal;
};

struct PhysicsWorldImpl {
    explicit PhysicsWorldImpl(Runtime& rt);
    ~PhysicsWorldImpl();

    Runtime& runtime;
    /// The live trigger pairs' algorithms (they leave the list when Bullet frees them, so it outlives
    /// the world).
    std::vector<TriggerPairAlgorithm*> triggerPairs;
    std::vector<TriggerPairAlgorithm*> touchingTriggerPairs;  // those whose last test found touches
    btDefaultCollisionConfiguration config;
    PairDispatcher dispatcher{&config, *this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{*this, &dispatcher, &broadphase, &solver, &config};
    OverlapFilter filter;

    std::vector<std::unique_ptr<ColliderProxy>> colliders;  // registration order
    std::vector<ColliderProxy*> sweptTriggers;              // the swept triggers, in registration order
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<BodyProxy*> bodiesByDepth;  // parents before children (write-back)
    /// The dynamic bodies in the world, parents before children, as of the movers' collection
    /// numbered `writeBackOf` (0: to be made again).
    std::vector<BodyProxy*> writeBackBodies;
    std::uint64_t writeBackOf = 0;
    std::vector<BodyProxy*> moveTargets;  // bodies with a MovePosition or MoveRotation to apply
    std::vector<BodyProxy*> idleChecks;   // bodies that may have become idle or stopped being idle
    std::vector<std::unique_ptr<JointProxy>> joints;
    std::vector<std::unique_ptr<btCollisionShape>> shapeGraveyard;  // freed after a flush
    std::vector<std::unique_ptr<btCompoundShape>> compoundGraveyard;
    bool pendingWork = false;
    bool bodyOrderDirty = false;
    std::uint32_t nextSerial = 1;
    std::uint32_t layerMatrix[32];
    Vector3 gravity{0.0f, -9.81f, 0.0f};

    std::vector<TouchPair> pairs;                       // after the last step, sorted by key
    std::vector<TouchPair> touchScratch, sweptScratch;  // this step's, while events are derived
    /// The transforms of every registered body and collider; the core queues those that change, so a
    /// sync visits only what moved.
    /// A watched transform's slot (Transform::mirrorSlot) is its record's index + 1 here, unless
    /// another world watched it first: then the index is in `watchedUnslotted`.
    std::vector<WatchedTransform> watched;
    std::vector<std::uint32_t> freeWatched;  // indices of free records
    std::unordered_map<const Transform*, std::uint32_t> watchedUnslotted;
    std::vector<BodyProxy*> syncBodies;  // scratch of SyncTransforms and WriteBack
    std::vector<ColliderProxy*> syncColliders;
    std::vector<Transform*> changedScratch;
    /// GameObject::layerChanges() at the last sync: while it holds, no synced object changed its layer
    /// (a change queues the object's transform, so the sync after it reads the layers it takes).
    std::uint64_t layerChangesSynced = ~0ull;
    std::vector<const Transform*> writtenScratch;
    /// This step's touching solid contact points (in Bullet's manifolds, valid until the next step's
    /// collision detection), in manifold order until a collision enter sorts them by key (stable) to
    /// read its own.
    struct TouchPoint {
        std::uint64_t key = 0;
        const btManifoldPoint* point = nullptr;
        bool swapped = false;  // the manifold's first object is the pair's second collider
    };
    std::vector<TouchPoint> contactScratch;
    bool contactsSorted = false;

    /// The collider still exists and is registered under this serial (not switched off since).
    static bool IsRegistered(const Collider* collider, std::uint32_t serial) {
        return collider && collider->proxy_ && collider->proxy_->serial == serial;
    }

    // --- registry ---
    ColliderProxy* ProxyOf(const btCollisionObject* object, int childIndex) const;
    BodyProxy* FindBodyFor(const Collider& collider) const;
    void MarkSubtreePending(Transform& root);
    void FlushPending();
    void Resolve(ColliderProxy& cp);
    void Detach(ColliderProxy& cp);
    void BuildShape(ColliderProxy& cp);
    void CreateStandalone(ColliderProxy& cp);
    void CreateBody(BodyProxy& bp);
    void RebuildCompound(BodyProxy& bp);
    /// What Bullet collides for the body: its one part's shape when that part sits at the body's
    /// origin unrotated, else the compound of its parts.
    btCollisionShape* BodyShape(BodyProxy& bp);
    /// Hands Bullet the compound instead of the part's own shape (the part moved within its body).
    void UseCompound(BodyProxy& bp);
    void AddBodyToWorld(BodyProxy& bp);
    void RemoveBodyFromWorld(BodyProxy& bp);
    /// Awake as the body's kind wants: a kinematic body never sleeps (a sleeping kinematic trigger
    /// goes silent), a dynamic one until it comes to rest.
    void Activate(BodyProxy& bp);
    void ApplySettings(BodyProxy& bp);
    void TeleportBody(BodyProxy& bp);
    /// Whether the body meets and moves nothing (see BodyProxy::idle).
    static bool ShouldIdle(const BodyProxy& bp);
    void QueueIdleCheck(BodyProxy& bp);
    /// Stops mirroring an idle body's transform and puts it to sleep, standing still.
    void Idle(BodyProxy& bp);
    /// Mirrors an idle body's transform again and poses it there, standing still: a kinematic body
    /// that was idle appears at its place rather than moving there within one step.
    void Wake(BodyProxy& bp);
    void CheckIdleBodies();
    void TryCreateJoint(JointProxy& jp);
    void DestroyJoint(JointProxy& jp);
    /// Puts the collider into the list of swept triggers or takes it out. One put in sweeps from where
    /// the world last had it.
    void ListSwept(ColliderProxy& cp, bool swept);
    void DropPairsOf(const ColliderProxy& cp);
    void SortBodies();
    void DestroyCollider(ColliderProxy& cp);
    void DestroyBody(BodyProxy& bp);

    // --- pose sync ---
    /// Pushes the transforms that changed since the last sync (poses, parents, layers) into Bullet,
    /// in registration order. Runs before each step and before each query.
    void SyncTransforms();
    /// The transform's record, made if it has none (valid until the next record is made).
    WatchedTransform& RecordOf(Transform& t);
    /// The transform's record in this world; null when this world does not watch it.
    WatchedTransform* FindRecord(Transform& t);
    /// Drops the transform's record, which mirrors nothing any more.
    void DropRecord(Transform& t, WatchedTransform& w);
    void Watch(ColliderProxy& cp);
    void Watch(BodyProxy& bp);
    void Unwatch(ColliderProxy& cp);
    void Unwatch(BodyProxy& bp);
    /// `layerMayDiffer`: some object changed its layer since the body's pose was last synced (else its
    /// object's layer is not read).
    void SyncBody(BodyProxy& bp, bool layerMayDiffer);
    /// Tells the broadphase where a moved object now is. Objects moved by hand get room around them
    /// in the broadphase's tree, so it is rebuilt (and searched for new pairs) only when they leave it.
    /// `note` is the object's own (its proxy's, passed so that the object's user fields stay unread).
    void UpdateMovedAabb(btCollisionObject& object, AabbNote& note);
    /// Room all round and a second of the body's speed ahead: a moved box re-entering the tree
    /// searches both trees for new pairs (thousands of instructions), which a lead this long makes rare
    /// for walks and drives, while room all round adds pairs to every step.
    static constexpr float kMoverAabbRoom = 0.15f;  // metres
    static constexpr float kMoverAabbLead = 1.0f;   // seconds of the body's speed, ahead of it
    /// The body an object moves with (its own or the one it follows); null for static objects.
    static const btRigidBody* MovingBodyOf(const btCollisionObject& object);
    void SyncCollider(ColliderProxy& cp, bool layerMayDiffer);
    void ComputeWorld(ColliderProxy& cp);

    // --- step ---
    void Step(float dt);
    void QueueMoveTarget(BodyProxy& bp);
    void ApplyMoveTargets();
    /// Drag on the awake dynamic bodies, then every body's velocity noted for this step's events.
    void ApplyDrag(float dt);
    /// Writes the awake dynamic bodies' poses to their transforms and mirrors what that moved of
    /// their parts, so that the next sync skips them.
    void WriteBack();
    const std::vector<BodyProxy*>& WriteBackBodies();
    /// Takes the queued transform changes and queues again those not in `mirrored` (sorted here):
    /// the write-back's own changes need no sync.
    void KeepUnmirroredChanges(std::vector<const Transform*>& mirrored);
    /// After a step: this step's touching pairs, compared with the last step's, become enter, stay and
    /// exit events, delivered in pair order.
    void DeriveAndDispatchEvents();
    /// This step's pairs against the last step's (both sorted by key) as events, swept entries first.
    void DiffTouches(const std::vector<TouchPair>& current, const std::vector<TouchPair>& swept,
                     std::vector<PendingEvent>& events);
    PendingEvent MakeEvent(EventType type, const TouchPair& p);
    /// Hands each event to both sides' receivers, skipping colliders a callback switched off.
    void DeliverEvents(const std::vector<PendingEvent>& events);
    void CollectTouches(std::vector<TouchPair>& current);
    /// The touching pair of colliders that two overlapping parts of a trigger pair's sides make, if
    /// they make one (child index -1: the object's own shape).
    bool TriggerTouch(const btCollisionObject& o0, int index0, const btCollisionObject& o1, int index1,
                      TouchPair& out) const;
    void AddSweptTouches(std::vector<TouchPair>& current, std::vector<TouchPair>& swept);
    const std::vector<Ref<Behaviour>>& Receivers(ColliderProxy& cp);
    bool WantsTriggerStay(ColliderProxy& cp);
    void RecordSweptOrigins();

    // --- filters and queries ---
    bool PairAllowed(const btCollisionObject& a, const btCollisionObject& b) const;
    bool LayersCollide(int a, int b) const { return (layerMatrix[a & 31] >> (b & 31)) & 1u; }
    bool RayClosest(const Vector3& from, const Vector3& to, std::uint32_t mask, bool triggers,
                    const ColliderProxy* ignore, QueryHit& out);
    bool SweepClosest(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                      std::uint32_t mask, bool triggers, const ColliderProxy* self, bool skipSeparating,
                      QueryHit& out);
    bool OverlapsSphere(ColliderProxy& cp, const Vector3& center, float radius);
    void FillHit(const QueryHit& q, const Vector3& origin, float length, RaycastHit& hit) const;
};

}  // namespace engine
