#pragma once
// Timed routines: C++20 coroutines owned by a Behaviour.
//
//   Routine Blink() { while (true) { Toggle(); co_await Wait(0.5f); } }
//   StartCoroutine(Blink());
//
// The body runs at once up to its first co_await; afterwards the runtime resumes it after Update when
// its wait is over. Waits in game time stand still while Time::timeScale is 0. A routine ends when its
// body returns, when StopCoroutine/StopAllCoroutines is called, when its owner is destroyed, or when the
// owner's object is deactivated. Locals live in the coroutine frame and are destroyed with it.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
  public:
    struct promise_type {
        enum class WaitKind { None, NextFrame, GameTime, RealTime, Until };
        WaitKind wait = WaitKind::None;
        double wakeAt = 0.0;  // game or real seconds, by kind
        long frameAfter = 0;  // NextFrame: resume in a frame later than this one
        std::function<bool()> until;
        bool failed = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the frame over (to the scheduler); this Routine becomes empty.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct RoutineAwaiter {
    Routine::promise_type::WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes after `seconds` of game time (scaled; frozen while timeScale is 0).
inline detail::RoutineAwaiter Wait(float seconds) {
    return {Routine::promise_type::WaitKind::GameTime, static_cast<double>(seconds), {}};
}
/// Resumes after `seconds` of real time, whatever the time scale.
inline detail::RoutineAwaiter WaitRealtime(float seconds) {
    return {Routine::promise_type::WaitKind::RealTime, static_cast<double>(seconds), {}};
}
/// Resumes in the next frame.
inline detail::RoutineAwaiter NextFrame() {
    return {Routine::promise_type::WaitKind::NextFrame, 0.0, {}};
}
/// Resumes in the first frame (checked after Update) in which `condition` is true.
inline detail::RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    return {Routine::promise_type::WaitKind::Until, 0.0, std::move(condition)};
}

}  // namespace engine
