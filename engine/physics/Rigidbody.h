#pragma once
// Rigidbody: makes its object (and the colliders below it that have no nearer body) a simulated body.
//
// A dynamic body is moved by the simulation: after each fixed step its pose is written back to its
// transform. A kinematic body is moved by its transform (or MovePosition/MoveRotation) and pushes
// dynamic bodies without being pushed. Moving the transform of a dynamic body teleports it and keeps
// its velocity. Kinematic bodies never fall asleep.
//
// Settings (mass, drag, kinematic, gravity, constraints) may be changed at any time; they apply before
// the next step or query. Forces added with ForceMode::Force/Acceleration act during the next fixed
// step only, once, however often the runtime runs fixed steps in a frame.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;
struct BodyProxy;

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    // --- Settings ---
    /// Kilograms, > 0 (smaller values are clamped to 1e-4).
    float mass() const { return mass_; }
    void SetMass(float kg);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    /// Linear drag, 1/s: each step the velocity is divided by (1 + drag × dt). >= 0.
    float drag() const { return drag_; }
    void SetDrag(float perSecond);
    /// Angular drag, 1/s, applied like `drag` to the angular velocity. Default 0.05.
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float perSecond);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);

    // --- State ---
    /// World linear velocity, metres per second.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    /// World angular velocity, radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    Vector3 position() const;
    Quaternion rotation() const;

    // --- Forces (ignored by kinematic bodies; they wake a sleeping body) ---
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// A force at a world point: the part off the centre also turns the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    /// A blast at `position` of `radius` metres (0: unlimited). The body is pushed away from the
    /// blast centre lowered by `upwardsModifier` metres, with `force` × (1 − d / radius), where d is
    /// the distance from the blast to the nearest point of the body's colliders' bounds. Bodies beyond
    /// the radius are untouched. The force acts at that nearest point.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // --- Kinematic motion ---
    /// Moves the body to `position` at the next fixed step (kinematic bodies sweep there, pushing what
    /// is in the way; dynamic bodies are placed there). The transform follows at that step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // --- Sleep ---
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void Inspect(Inspector& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    void SettingsChanged();  // the world re-applies the settings before its next use

    BodyProxy* proxy_ = nullptr;  // owned by the world while registered
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::uint32_t settingsRevision_ = 0;
    // Pending kinematic/teleport targets for the next step.
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
};

}  // namespace engine
