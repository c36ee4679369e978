// Delayed calls and timed routines: game time, real time, time scale 0, cancelling, owner lifetime.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Behaviour with nothing of its own, so what the tests see comes from the scheduling calls alone.
struct Host : Behaviour {};

// Counts its own destruction. As a local of a coroutine it lives in the coroutine frame, so the
// count rises both when the body ends and when a suspended frame is destroyed.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

// Stamps the time before each wait, so a full run leaves about 0, 1, 2 and then -1: four entries.
// The pointers are kept in the frame, so what they point to must outlive the routine.
Routine Ticks(std::vector<float>* stamps, int* destroyed) {
    Guard guard{destroyed};
    for (int i = 0; i < 3; ++i) {
        stamps->push_back(Time::time);
        co_await Wait(1.0f);
    }
    stamps->push_back(-1.0f);  // finished
}

// Never ends by itself. It counts after the wait, so the count is the number of waits completed.
Routine RealTicks(int* count) {
    while (true) {
        co_await WaitRealtime(0.5f);
        ++*count;
    }
}

// The runtime is declared first because members are built in order and the host is created by the
// initializer after it.
struct SchedulingTest : ::testing::Test {
    Runtime runtime;
    Host& host = GameObject::Create("host").AddComponent<Host>();
};

}  // namespace

TEST_F(SchedulingTest, InvokeWaitsInGameTimeAndStandsStillAtTimeScaleZero) {
    int fired = 0;
    host.Invoke(
        "Fire", [&] { ++fired; }, 1.0f);
    EXPECT_TRUE(host.IsInvoking("Fire"));
    // Uses up half of the 1 s delay, so the freeze below has to preserve a partly elapsed wait.
    runtime.Advance(0.5f);
    Time::timeScale = 0.0f;
    runtime.Advance(5.0f);
    EXPECT_EQ(fired, 0);
    Time::timeScale = 1.0f;
    // 0.5 + 0.45 = 0.95 s of game time, just short of the delay; the next 0.1 takes it past 1.
    runtime.Advance(0.45f);
    EXPECT_EQ(fired, 0);
    runtime.Advance(0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host.IsInvoking("Fire"));
}

TEST_F(SchedulingTest, CancelInvokeByNameLeavesOthersAndRepeatingFiresAtItsRate) {
    int a = 0, b = 0, r = 0;
    host.Invoke(
        "A", [&] { ++a; }, 0.2f);
    host.Invoke(
        "B", [&] { ++b; }, 0.2f);
    host.InvokeRepeating(
        "R", [&] { ++r; }, 0.0f, 0.25f);
    // A and B share a delay, so only the name can tell which one is dropped.
    host.CancelInvoke("A");
    runtime.Advance(1.0f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(r, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    // Without a name every pending call of the host goes, the repeating one included.
    host.CancelInvoke();
    runtime.Advance(1.0f);
    EXPECT_EQ(r, 5);
}

TEST_F(SchedulingTest, InvokeIsDroppedWhenOwnerIsDestroyedAndMayCancelItselfOrOthers) {
    int fired = 0;
    host.Invoke(
        "Later", [&] { ++fired; }, 0.5f);
    auto& other = GameObject::Create("other").AddComponent<Host>();
    other.Invoke(
        "Kill",
        [&] {
            host.CancelInvoke("Later");
            // Cancels the call that is running at this moment, so the scheduler has to cope with
            // its entries changing under it.
            other.CancelInvoke("Kill");
        },
        0.1f);
    runtime.Advance(1.0f);
    EXPECT_EQ(fired, 0);

    host.Invoke(
        "Later", [&] { ++fired; }, 0.5f);
    Destroy(host.gameObject());
    runtime.Advance(1.0f);
    EXPECT_EQ(fired, 0);
}

TEST_F(SchedulingTest, RoutineRunsToFirstWaitAtOnceThenEverySecondOfGameTime) {
    std::vector<float> stamps;
    int destroyed = 0;
    host.StartCoroutine(Ticks(&stamps, &destroyed));
    // No frame has run yet: the body runs up to its first co_await inside StartCoroutine.
    ASSERT_EQ(stamps.size(), 1u);
    Time::timeScale = 0.0f;
    runtime.Advance(3.0f);
    EXPECT_EQ(stamps.size(), 1u);
    Time::timeScale = 1.0f;
    // The spare 0.05 s is three sixtieths, one for each wait that may end a frame late.
    runtime.Advance(3.05f);
    ASSERT_EQ(stamps.size(), 4u);
    EXPECT_NEAR(stamps[1], 1.0f, 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(stamps[2], 2.0f, 1.0f / 60.0f + 1e-4f);
    EXPECT_EQ(stamps[3], -1.0f);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SchedulingTest, RealtimeWaitRunsWhileTimeIsFrozen) {
    int count = 0;
    host.StartCoroutine(RealTicks(&count));
    Time::timeScale = 0.0f;
    runtime.Advance(2.0f);
    // 2.0 / 0.5 = 4 waits, though the time scale is zero throughout.
    EXPECT_EQ(count, 4);
}

TEST_F(SchedulingTest, RealtimeInvokeRunsOutWhileTimeIsFrozenAndOnAnInactiveOwner) {
    int fired = 0;
    host.InvokeRealtime(
        "Fire", [&] { ++fired; }, 1.0f);
    // Deactivating the owner does not drop this call, whereas it does stop a routine, as a later
    // test shows.
    host.gameObject().SetActive(false);
    Time::timeScale = 0.0f;
    runtime.Advance(0.9f);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(host.IsInvoking("Fire"));
    runtime.Advance(0.15f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Time::time, 0.0f) << "no game time passed";

    host.InvokeRealtime(
        "Fire", [&] { ++fired; }, 1.0f);
    host.CancelInvoke("Fire");
    runtime.Advance(2.0f);
    EXPECT_EQ(fired, 1) << "cancelled like any invoke";
}

TEST_F(SchedulingTest, RoutineStopsWhenObjectIsDeactivatedOrOwnerDestroyedAndFreesItsLocals) {
    std::vector<float> stamps;
    int destroyed = 0;
    host.StartCoroutine(Ticks(&stamps, &destroyed));
    host.gameObject().SetActive(false);
    runtime.Step(1);
    EXPECT_EQ(destroyed, 1);
    host.gameObject().SetActive(true);
    // Activating the object again does not revive the routine: the only stamp is still the one
    // from its start.
    runtime.Advance(3.0f);
    EXPECT_EQ(stamps.size(), 1u);

    auto& second = GameObject::Create("second").AddComponent<Host>();
    second.StartCoroutine(Ticks(&stamps, &destroyed));
    Destroy(second.gameObject());
    runtime.Step(2);
    EXPECT_EQ(destroyed, 2);
}

TEST_F(SchedulingTest, StopCoroutineStopsOnlyThatRoutineAndNextFrameWaitsOneFrame) {
    std::vector<float> a, b;
    int destroyed = 0;
    const RoutineId first = host.StartCoroutine(Ticks(&a, &destroyed));
    host.StartCoroutine(Ticks(&b, &destroyed));
    host.StopCoroutine(first);
    // Checked before any frame runs, so stopping must free the frame at once.
    EXPECT_EQ(destroyed, 1);
    runtime.Advance(1.05f);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 2u);

    long resumedAt = -1;
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine frame,
    // while captures stay in the lambda object.
    auto frameWaiter = [](long* out) -> Routine {
        co_await NextFrame();
        *out = Time::frameCount;
    };
    const long startFrame = Time::frameCount;
    host.StartCoroutine(frameWaiter(&resumedAt));
    runtime.Step(1);
    EXPECT_EQ(resumedAt, startFrame + 1);
}
