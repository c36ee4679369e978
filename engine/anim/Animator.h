#pragma once
// Animator: plays an AnimatorController on its object (the body) and fires the controller's events as
// named messages to that object's behaviours (GameObject::SendMessage(handler, argument)).
//
// Timing: animators advance once per frame in the animation service (after Update and the due
// delayed calls, before LateUpdate) by Time::deltaTime × speed × the state's speed, so they freeze at
// timeScale 0 and slow down with it. Triggers set during a frame are applied, in the order they were
// set, at the start of the next advance, and then consumed whether or not a state used them.
// Play(state) switches at once. An event fires when playback crosses its time (each cycle again for
// looping states); the events of a blend fire from every clip with a non-zero weight.
//
// Without a controller (or with an invalid one, which is logged) the animator ignores every call and
// reads as having no state. A disabled animator neither advances nor fires nor takes triggers.
//
// Culling: an animator that culls (CullUpdateTransforms) advances exactly as one that does not; only
// its body is not posed while no camera that draws the world sees it (BodyPoser).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Whether the body of an animator is posed while it is out of view (BodyPoser).
enum class AnimatorCullingMode {
    AlwaysAnimate,         ///< posed every frame, seen or not
    CullUpdateTransforms,  ///< posed only in the frames it is in view; its state machine runs all the same
};

class Animator : public Behaviour {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {}

    /// The played controller; may be replaced at any time (the animator then restarts in the default
    /// states of the new one).
    std::shared_ptr<const AnimatorController> controller;
    /// Playback rate of the whole animator (>= 0).
    float speed = 1.0f;
    /// Whether its body is posed out of view; the game chooses per figure.
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    /// Where the float parameter `parameter` is kept, for a reader that takes it every frame without a
    /// lookup by name; it stays put while the animator lives. Null while the parameter was never set.
    /// Read it only while hasController() (GetFloat reads 0 otherwise).
    const float* FindFloat(std::string_view parameter) const;
    /// The same place, for a writer that sets the parameter every frame (writing through it skips
    /// SetFloat's checks: only while hasController(), with finite values).
    float* FindFloat(std::string_view parameter);
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    /// Enters `stateName` at its start in the first layer that has it; unknown names are logged.
    void Play(std::string_view stateName);

    /// Whether a valid controller is playing.
    bool hasController() const;
    /// The state playing in `layer`; empty without a controller.
    std::string currentStateName(int layer = 0) const;
    /// The index of that state in its layer (in the controller's order); -1 without a controller.
    int currentStateIndex(int layer = 0) const;
    /// Phase of the state playing in `layer` within its current cycle, 0..1 (1 only at the end of a
    /// non-looping state); 0 without a controller.
    float normalizedTime(int layer = 0) const;
    /// Completed cycles of the looping state playing in `layer` since it was entered.
    int loopCount(int layer = 0) const;
    /// Triggers set and not yet applied.
    const std::vector<std::string>& pendingTriggers() const { return pendingTriggers_; }

    /// Advances by `deltaTime` game seconds and fires the events crossed. Called by the animation
    /// service; tests and tools may call it directly.
    void Advance(float deltaTime);

    void Inspect(Inspector& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Playback {
        int state = -1;
        float phase = 0.0f;  // 0..1 of the current cycle
        int loops = 0;
        const float* blendValue = nullptr;  // the state's blend parameter, once it has been set
    };
    struct FiredEvent {
        const AnimationEvent* event;
    };

    const AnimatorController* Active() const;
    /// Catches up with a replaced controller (read on every call, so the common case stays inline).
    void Sync() const {
        if (synced_ != controller) {
            Resync();
        }
    }
    void Resync() const;
    void Enter(size_t layer, int state);
    void ApplyTriggers();
    void AdvanceLayer(size_t layer, float deltaTime, std::vector<FiredEvent>& fired);
    /// Puts the blend weights of `p`'s state (a blend) in weights_ and answers its cycle length.
    float BlendCycle(Playback& p, const AnimatorState& state) const;
    /// Collects the events of `state` crossed from `from` to `to` (a blend's by the weights_ in place).
    void CollectEvents(const AnimatorState& state, float from, float to, bool endInclusive,
                       std::vector<FiredEvent>& fired) const;
    void Dispatch(const std::vector<FiredEvent>& fired);

    // Synchronised lazily with `controller` (from const readers too).
    mutable std::shared_ptr<const AnimatorController> synced_;
    mutable bool valid_ = false;
    mutable std::vector<Playback> playback_;
    std::vector<std::string> pendingTriggers_;
    // Looked up by any string view, without making a string of it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
    ByName<float> floats_;
    ByName<bool> bools_;
    mutable std::vector<float> weights_;  // the blend's weights, kept so a frame allocates nothing
};

}  // namespace engine
