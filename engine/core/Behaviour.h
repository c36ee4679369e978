#pragma once
// Behaviour: a component with per-frame hooks, delayed calls and timed routines.
//
// Frame order (see Runtime::Frame): pending Starts; fixed steps (FixedUpdate, physics, trigger and
// contact callbacks); Update; due Invokes and routines; navigation and animation; LateUpdate; render;
// destroys and scene loads. A behaviour receives the per-frame hooks only after its Start, and only
// while it is enabled and its object is active in the hierarchy.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
struct ControllerColliderHit;

/// Identifies a started routine for StopCoroutine; 0 is "none".
using RoutineId = unsigned long;

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    // --- Delayed calls (game time; dropped when this behaviour is destroyed) ---
    /// Calls `fn` after `seconds` of game time, under `name` so it can be cancelled.
    void Invoke(std::string name, std::function<void()> fn, float seconds);
    /// Calls `fn` after `seconds` of real time: it runs out while the game stands (time scale 0) too.
    void InvokeRealtime(std::string name, std::function<void()> fn, float seconds);
    /// Calls `fn` after `delay`, then every `rate` seconds (rate > 0) until cancelled.
    void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float rate);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // --- Timed routines ---
    /// Runs the routine at once up to its first wait; returns an id for StopCoroutine.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // --- Named messages (animation events and other by-name calls) ---
    using MessageHandler = std::function<void(std::string_view argument)>;
    /// Registers the handler that GameObject::SendMessage(name, arg) calls on this behaviour.
    void OnMessage(std::string name, MessageHandler handler);
    /// Calls this behaviour's handler for `name`; false when it has none.
    bool ReceiveMessage(std::string_view name, std::string_view argument);

    Behaviour* AsBehaviour() override { return this; }

    // --- Hooks called by the runtime and by the physics world ---
    /// The per-frame hooks. A behaviour that leaves one as it is here (empty) is found out on the first
    /// call and not called for it again (most behaviours have one hook or none, and thousands are
    /// started), so an override never calls these base versions itself.
    virtual void FixedUpdate() { emptyHooks_ |= kFixedUpdateHook; }
    virtual void Update() { emptyHooks_ |= kUpdateHook; }
    virtual void LateUpdate() { emptyHooks_ |= kLateUpdateHook; }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Behaviours that do not override this are told so once and then skipped (most pairs touch for
    /// many steps, and almost nothing handles the stay).
    virtual void OnTriggerStay(Collider& /*other*/) { handlesTriggerStay_ = false; }
    bool handlesTriggerStay() const { return handlesTriggerStay_; }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

  protected:
    Behaviour() = default;

  private:
    friend class Runtime;
    static constexpr unsigned char kFixedUpdateHook = 1;
    static constexpr unsigned char kUpdateHook = 2;
    static constexpr unsigned char kLateUpdateHook = 4;

    std::unordered_map<std::string, MessageHandler> messages_;
    bool handlesTriggerStay_ = true;
    unsigned char emptyHooks_ = 0;  // per-frame hooks found to be the empty base ones
};

}  // namespace engine
