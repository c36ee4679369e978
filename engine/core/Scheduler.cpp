/*
 * Runs delayed calls and coroutines for behaviours, polling both lists once per RunDue: due
 * invokes first, then routines whose wait is over. Cancelling or stopping only marks an entry
 * dead, and Compact erases it once no pass or routine is running. That delay, with each entry in
 * its own heap block, keeps entry pointers valid while game code adds or cancels work.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Tolerance for "the wait is over" so that sums of float steps reach their target.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    Clear();
}

// A negative delay counts as 0. Even then the call waits for a later due check: it never runs from
// inside AddInvoke.
void Scheduler::AddInvoke(Behaviour& owner, std::string name, std::function<void()> fn, double delay,
                          double rate, bool realtime) {
    auto entry = std::make_unique<InvokeEntry>();
    entry->owner = Ref<Behaviour>(owner);
    entry->ownerKey = &owner;
    entry->name = std::move(name);
    entry->fn = std::move(fn);
    entry->realtime = realtime;
    entry->due = (realtime ? Time::realtimeSinceStartupAsDouble : Time::timeAsDouble) + std::max(0.0, delay);
    entry->rate = rate;
    entry->seq = nextSeq_++;
    invokes_.push_back(std::move(entry));
}

void Scheduler::CancelInvoke(const Behaviour& owner, std::string_view name) {
    for (auto& e : invokes_) {
        if (e->ownerKey == &owner && (name.empty() || e->name == name)) {
            e->dead = true;
        }
    }
}

bool Scheduler::IsInvoking(const Behaviour& owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& e) {
        return !e->dead && e->ownerKey == &owner && (name.empty() || e->name == name);
    });
}

// The routine runs up to its first suspension before this returns, so the caller gets the id only
// afterwards. An empty routine gives 0; real ids start at 1, which leaves 0 free to mean "all" in
// StopRoutine.
RoutineId Scheduler::StartRoutine(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = Ref<Behaviour>(owner);
    entry->ownerKey = &owner;
    entry->id = nextRoutine_++;
    entry->handle = handle;
    // The entry is listed before it first runs, so the routine can already be counted or stopped.
    // The reference survives even if the routine starts others and the vector grows.
    RoutineEntry& ref = *entry;
    routines_.push_back(std::move(entry));
    Resume(ref);
    return ref.id;
}

void Scheduler::StopRoutine(const Behaviour& owner, RoutineId id) {
    for (auto& e : routines_) {
        if (e->ownerKey == &owner && (id == 0 || e->id == id)) {
            Kill(*e);
        }
    }
}

int Scheduler::RunningRoutineCount(const Behaviour& owner) const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                          [&](const auto& e) { return !e->dead && e->ownerKey == &owner; }));
}

void Scheduler::Forget(const Behaviour& owner) {
    CancelInvoke(owner, {});
    StopRoutine(owner, 0);
}

void Scheduler::RunDue() {
    ++depth_;
    RunInvokes();
    RunRoutines();
    --depth_;
    Compact();
}

void Scheduler::Clear() {
    for (auto& e : routines_) {
        e->dead = true;
        if (!e->running && e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
    }
    routines_.clear();
    invokes_.clear();
}

void Scheduler::RunInvokes() {
    // Ten steps of 0.1 add up to just under 1.0; the slack lets a call due at 1.0 still run in
    // that frame.
    const double now = Time::timeAsDouble + kTimeSlack;
    const double realNow = Time::realtimeSinceStartupAsDouble + kTimeSlack;
    // The due list is fixed before any call runs, so an invoke added by one of these calls waits
    // for the next pass, even with zero delay.
    std::vector<InvokeEntry*> due;
    for (auto& e : invokes_) {
        if (!e->dead && e->due <= (e->realtime ? realNow : now)) {
            due.push_back(e.get());
        }
    }
    std::sort(due.begin(), due.end(), [](const InvokeEntry* a, const InvokeEntry* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (InvokeEntry* e : due) {
        if (e->dead) {
            continue;  // cancelled by an earlier call of this pass
        }
        if (!e->owner) {
            e->dead = true;
            continue;
        }
        std::function<void()> fn = e->fn;  // the entry may be cancelled while it runs
        if (e->rate > 0.0) {
            // Steps from the old due time, not from now, so the rhythm doesn't drift. Each pass
            // makes one call at most: with due 1.0, rate 0.5 and the clock at 2.2, due becomes 1.5
            // and the missed calls follow one per pass.
            e->due += e->rate;
        } else {
            // Marked before the call, so inside it IsInvoking no longer counts this entry and the
            // function can schedule itself again.
            e->dead = true;
        }
        try {
            fn();
        } catch (const std::exception& ex) {
            Log::Error("Invoke '", e->name, "' threw: ", ex.what());
        }
    }
}

bool Scheduler::Ready(const Routine::promise_type& p) {
    using Kind = Routine::promise_type::WaitKind;
    switch (p.wait) {
        case Kind::None:
            return true;
        case Kind::NextFrame:
            return Time::frameCount > p.frameAfter;
        case Kind::GameTime:
            return Time::timeAsDouble + kTimeSlack >= p.wakeAt;
        case Kind::RealTime:
            return Time::realtimeSinceStartupAsDouble + kTimeSlack >= p.wakeAt;
        case Kind::Until:
            return !p.until || p.until();
    }
    return true;
}

void Scheduler::RunRoutines() {
    const size_t count = routines_.size();  // routines started during this pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->dead) {
            continue;
        }
        Behaviour* owner = e->owner.get();
        // An inactive owner ends its routines for good; reactivating it doesn't resume them.
        // Invokes differ: they need only a live owner.
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            Kill(*e);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(e->handle.promise());
        } catch (const std::exception& ex) {
            Log::Error("routine wait condition threw: ", ex.what());
            Kill(*e);
            continue;
        }
        if (ready) {
            Resume(*e);
        }
    }
}

void Scheduler::Resume(RoutineEntry& entry) {
    ++depth_;
    entry.running = true;
    // Cleared so the old wait can't carry over: a routine that suspends without setting a new one
    // is ready again on the next pass.
    entry.handle.promise().wait = Routine::promise_type::WaitKind::None;
    entry.handle.resume();
    entry.running = false;
    --depth_;
    if (entry.dead || entry.handle.done()) {
        entry.dead = false;  // let Kill destroy the frame now that it is suspended
        Kill(entry);
    }
}

// A coroutine can't be destroyed while it executes, so a routine that stops itself is only marked
// here, and Resume calls again once it has suspended.
void Scheduler::Kill(RoutineEntry& entry) {
    if (entry.dead && !entry.handle) {
        return;
    }
    entry.dead = true;
    if (!entry.running && entry.handle) {
        Routine::Handle h = entry.handle;
        // Cleared before destroy() because a local's destructor may stop the owner's routines and
        // get back here; the early return then prevents a second destroy.
        entry.handle = {};
        h.destroy();  // runs the destructors of the routine's locals
    }
}

void Scheduler::Compact() {
    if (depth_ > 0) {
        return;
    }
    std::erase_if(invokes_, [](const auto& e) { return e->dead; });
    // A dead routine that still has its handle hasn't been destroyed yet, so its entry must stay.
    std::erase_if(routines_, [](const auto& e) { return e->dead && !e->handle; });
}

}  // namespace engine
