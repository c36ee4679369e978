/*
 * Records on a coroutine's promise what it waits for, and logs exceptions that escape its body.
 * Nothing here resumes a routine.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // Not rethrowing lets the coroutine go on to its final suspend point, so the exception does
    // not reach whoever resumed it.
    failed = true;
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("routine stopped by an exception: ", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

namespace detail {

void RoutineAwaiter::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = kind;
    switch (kind) {
        case Routine::promise_type::WaitKind::GameTime:
            // The wait becomes an absolute deadline on the scaled clock, which stands still at
            // time scale 0.
            p.wakeAt = Time::timeAsDouble + seconds;
            break;
        case Routine::promise_type::WaitKind::RealTime:
            p.wakeAt = Time::realtimeSinceStartupAsDouble + seconds;
            break;
        case Routine::promise_type::WaitKind::NextFrame:
            p.frameAfter = Time::frameCount;
            break;
        case Routine::promise_type::WaitKind::Until:
            p.until = std::move(until);
            break;
        case Routine::promise_type::WaitKind::None:
            break;
    }
}

}  // namespace detail
}  // namespace engine
