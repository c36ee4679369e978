#pragma once
// PhysicsWorld: the runtime service that owns the Bullet world (created on first use through
// Runtime::Get<PhysicsWorld>(); Physics is its static facade).
//
// Each fixed step (OnFixedStep, after every FixedUpdate):
//   1. pending registrations are resolved and moved transforms pushed into Bullet;
//   2. Bullet steps once, by exactly the fixed step (no internal substeps, so forces added in
//      FixedUpdate act once);
//   3. dynamic bodies write their poses back to their transforms;
//   4. contacts are read from Bullet's manifolds and compared with the previous step's, giving trigger
//      enter/stay/exit and collision enter/exit, which are then delivered.
//
// Event rules: a pair produces events only when one side has a body or is a character controller
// (static colliders never meet each other) and the layer matrix lets the layers collide. A pair with a
// trigger gives trigger events; a pair of solid colliders gives collision events when one side is a
// dynamic body and neither is a controller. Events go to the behaviours (enabled or not) of both
// colliders' objects and of their attached bodies' objects. A collider switched off or destroyed leaves
// its pairs without exit events. Callbacks may change or destroy anything: every event re-checks that
// both colliders still exist and are registered before each call.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RuntimeService.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Runtime;
class Collider;
class Rigidbody;
class Joint;
class CharacterController;
struct PhysicsWorldImpl;

class PhysicsWorld final : public RuntimeService {
  public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Runs before other services' fixed-step work (they see the stepped world).
    int Order() const override { return -100; }
    void OnFixedStep(float dt) override;

    // --- Settings ---
    Vector3 gravity() const;
    void SetGravity(const Vector3& g);
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    /// True when objects on layers a and b collide (the layer matrix).
    bool LayersCollide(int a, int b) const;
    /// The layers that objects on `layer` collide with, as a mask (0 for a layer outside 0..31).
    std::uint32_t CollisionMask(int layer) const;

    // --- Registration (called by the components' OnEnable/OnDisable) ---
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    /// Resolves pending registrations and pushes every moved transform into Bullet.
    void SyncTransforms();

    // --- Queries (see Physics for the contracts) ---
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask,
                 bool hitTriggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       std::uint32_t layerMask, bool hitTriggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    std::uint32_t layerMask, bool hitTriggers, RaycastHit* hit);
    bool CapsuleCast(const Vector3& p1, const Vector3& p2, float radius, const Vector3& direction,
                     float maxDistance, std::uint32_t layerMask, bool hitTriggers, RaycastHit* hit);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                         bool hitTriggers);

    /// World-space triangles of every enabled static solid collider (no body, not a trigger, not a
    /// controller) whose layer is in `layerMask`: boxes, meshes, and spheres and capsules as coarse
    /// shells. Appends to `vertices`; `triangles` gets three indices into `vertices` per triangle,
    /// wound clockwise seen from outside (left-handed: the normal Cross(b - a, c - a) points out).
    /// For building navigation meshes.
    void CollectStaticTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles,
                                std::uint32_t layerMask) const;

    /// Number of colliders, bodies and joints registered (tests, stats).
    int colliderCount() const;
    int bodyCount() const;
    int jointCount() const;
    /// Touching pairs known after the last step (tests, stats).
    int pairCount() const;

    // --- Used by the components themselves ---
    CollisionFlags MoveController(CharacterController& controller, const Vector3& motion);
    PhysicsWorldImpl& impl() { return *impl_; }

  private:
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace engine
