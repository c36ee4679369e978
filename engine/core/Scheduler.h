#pragma once
// Scheduler: the delayed calls (Invoke) and timed routines of behaviours. The runtime runs what is
// due once per frame, after Update. Entries never move while game code runs: a call may add, cancel
// or stop any entry (its own included) safely.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
using RoutineId = unsigned long;

class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// `realtime`: the delay counts real time, so it runs out while the time scale is 0 too.
    void AddInvoke(Behaviour& owner, std::string name, std::function<void()> fn, double delay, double rate,
                   bool realtime = false);
    void CancelInvoke(const Behaviour& owner, std::string_view name);  // empty name: all of owner's
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;

    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(const Behaviour& owner, RoutineId id);  // id 0: all of owner's
    int RunningRoutineCount(const Behaviour& owner) const;

    /// Drops every invoke and routine of `owner` (it is being destroyed).
    void Forget(const Behaviour& owner);
    /// Runs due invokes (by due time, then order of scheduling), then resumes routines whose wait is over.
    void RunDue();
    /// Drops everything (runtime shutdown).
    void Clear();

  private:
    struct InvokeEntry {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;
        std::string name;
        std::function<void()> fn;
        double due;  // on the game clock, or on the real clock when `realtime`
        double rate;
        unsigned long seq;
        bool realtime = false;
        bool dead = false;
    };
    struct RoutineEntry {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;
        RoutineId id;
        Routine::Handle handle;
        bool running = false;
        bool dead = false;
    };

    void RunInvokes();
    void RunRoutines();
    void Resume(RoutineEntry& entry);
    void Kill(RoutineEntry& entry);
    void Compact();
    static bool Ready(const Routine::promise_type& p);

    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    unsigned long nextSeq_ = 1;
    RoutineId nextRoutine_ = 1;
    int depth_ = 0;  // > 0 while game code called from here runs; compaction waits
};

}  // namespace engine
