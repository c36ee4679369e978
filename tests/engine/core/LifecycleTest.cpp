// Frame order, Start timing, activation, creation and destruction inside callbacks, Ref handles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/common/LoggedErrors.h"

using namespace engine;

namespace {

// The shared log of all behaviours in these tests. Entries are appended as the hooks run, so its
// order is the call order.
std::vector<std::string> g_calls;

// Writes each lifecycle hook to g_calls as "label.Hook". recordFrames silences only the three
// per-frame hooks, so a test about creation or destruction can keep the log short.
class Recorder : public Behaviour {
  public:
    explicit Recorder(std::string name = "r") : label(std::move(name)) {}
    std::string label;
    bool recordFrames = true;
    std::function<void(Recorder&)> onUpdate;

    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void FixedUpdate() override {
        if (recordFrames) {
            g_calls.push_back(label + ".FixedUpdate");
        }
    }
    void Update() override {
        if (recordFrames) {
            g_calls.push_back(label + ".Update");
        }
        // Runs after the Update entry is written and also when recordFrames is off, so a silent
        // recorder can still act during the frame.
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override {
        if (recordFrames) {
            g_calls.push_back(label + ".LateUpdate");
        }
    }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// Outside a scene build, adding the component to an active object runs Awake and OnEnable before
// this returns. Fields set on the result are therefore too late for those two hooks, but in time
// for Start and the frames.
Recorder& MakeRecorder(const std::string& label, Transform* parent = nullptr) {
    auto& go = GameObject::Create(label, parent);
    return go.AddComponent<Recorder>(label);
}

struct LifecycleTest : ::testing::Test {
    Runtime runtime;
    // Drops what the previous test logged; the list is global and outlives each fixture.
    void SetUp() override { g_calls.clear(); }
};

}  // namespace

TEST_F(LifecycleTest, SceneBuildWakesEverythingThenStartsThenRunsFramesInOrder) {
    SceneManager::Register("LifecycleOrder", [] {
        MakeRecorder("a");
        MakeRecorder("b");
    });
    // While a scene is being built the hooks wait: every Awake runs first, then every OnEnable,
    // then every Start. Had they run as the objects were created, a.OnEnable would come before
    // b.Awake.
    ASSERT_TRUE(runtime.LoadNow("LifecycleOrder"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start",
                                                 "b.Start"}));
    g_calls.clear();
    // Two frames of 1/60 s: 0.0333 s of game time holds one 0.02 s fixed step.
    runtime.Step(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                                 "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                                 "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedInUpdateStartsNextFrameBeforeItsFirstUpdate) {
    auto& spawner = MakeRecorder("spawner");
    spawner.recordFrames = false;
    bool spawned = false;
    spawner.onUpdate = [&](Recorder&) {
        // The spawner updates every frame; without the flag it would create another child in the
        // second one.
        if (spawned) {
            return;
        }
        spawned = true;
        MakeRecorder("child").recordFrames = true;
        g_calls.push_back("spawned");
    };
    runtime.Step(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"spawner.Awake", "spawner.OnEnable", "spawner.Start",
                                                 "child.Awake", "child.OnEnable", "spawned"}));
    g_calls.clear();
    runtime.Step(1);
    ASSERT_FALSE(g_calls.empty());
    // The spawner records no frames, so all per-frame entries here come from the child. By the
    // second frame a fixed step is due as well, so Start must come before FixedUpdate, not just
    // before Update.
    EXPECT_EQ(g_calls.front(), "child.Start");
}

TEST_F(LifecycleTest, DestroyInsideUpdateTakesEffectAtEndOfFrameAndNullsRefs) {
    auto& victim = MakeRecorder("victim");
    victim.recordFrames = false;
    auto& killer = MakeRecorder("killer");
    killer.recordFrames = false;
    // Handles taken before the step: once the victim is destroyed the plain reference dangles, and
    // only these may be looked at.
    Ref<Recorder> victimRef(victim);
    Ref<GameObject> victimObject(victim.gameObject());
    bool seenAliveAfterDestroy = false;
    killer.onUpdate = [&](Recorder&) {
        if (!victimRef) {
            return;
        }
        Destroy(victimRef->gameObject());
        // Destroy only schedules the removal, so the handle must still be set for the rest of this
        // Update.
        seenAliveAfterDestroy = victimRef != nullptr;
    };
    runtime.Step(1);
    EXPECT_TRUE(seenAliveAfterDestroy);
    EXPECT_TRUE(victimRef == nullptr);
    EXPECT_TRUE(victimObject == nullptr);
    // Looks at just the last two entries, since Awake, OnEnable and Start of both objects come
    // before them.
    const std::vector<std::string> tail(g_calls.end() - 2, g_calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"victim.OnDisable", "victim.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTimeAndDestroyingParentTakesChildren) {
    auto& parent = GameObject::Create("parent");
    auto& child = MakeRecorder("child", &parent.transform());
    Ref<Recorder> childRef(child);
    Ref<GameObject> parentRef(parent);
    Destroy(parent, 0.5f);
    // Game time stands at 0.45 s here, stays there through the two frozen seconds, and reaches
    // 0.55 s after the last advance, past the 0.5 s delay. The margins of 0.05 s keep frame
    // rounding from deciding the result.
    runtime.Advance(0.45f);
    EXPECT_TRUE(parentRef != nullptr);
    Time::timeScale = 0.0f;  // frozen time never reaches the delay
    runtime.Advance(2.0f);
    EXPECT_TRUE(parentRef != nullptr);
    Time::timeScale = 1.0f;
    runtime.Advance(0.1f);
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_TRUE(childRef == nullptr);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisabledComponentStartsWhenEnabled) {
    auto& go = GameObject::Create("sleeper");
    // Deactivated before the component is added; on an active object Awake would run inside
    // AddComponent.
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>("s");
    r.recordFrames = false;
    runtime.Step(1);
    EXPECT_TRUE(g_calls.empty());
    go.SetActive(true);
    // Activation itself runs both hooks, with no frame in between. Start still waits for the next
    // step, which gives the test room to disable the component first.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    r.SetEnabled(false);
    runtime.Step(1);  // disabled before its Start: no Start yet
    EXPECT_EQ(g_calls.back(), "s.OnDisable");
    r.SetEnabled(true);
    runtime.Step(1);
    // Awake appears once although the component was enabled twice, and Start comes only in the
    // first frame that finds it enabled.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.OnDisable", "s.OnEnable", "s.Start"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReparentingUnderInactiveParentDoes) {
    auto& parent = GameObject::Create("p");
    auto& child = MakeRecorder("c", &parent.transform());
    child.recordFrames = false;
    auto& loose = MakeRecorder("l");
    loose.recordFrames = false;
    // Removes the Awake and OnEnable entries from creation, so that only the effects of
    // deactivating and reparenting are compared below.
    g_calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    // The child's own switch stays on; only its state in the hierarchy follows the parent. This is
    // what lets it come back when the parent does.
    EXPECT_TRUE(child.gameObject().activeSelf());
    // Moving an active object under an inactive parent disables it at once, just like switching
    // the parent off.
    loose.transform().SetParent(&parent.transform());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "l.OnDisable"}));
    parent.SetActive(true);
    EXPECT_TRUE(loose.isActiveAndEnabled());
}

TEST_F(LifecycleTest, UpdateStopsWhileDisabledAndObjectsAreFoundOnlyWhenActive) {
    auto& r = MakeRecorder("u");
    runtime.Step(1);
    g_calls.clear();
    r.gameObject().SetActive(false);
    // The search skips inactive objects unless it is told to include them.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), &r);
    runtime.Step(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"u.OnDisable"}));
}

namespace {
// Behaviours with some of the per-frame hooks: the others are the empty base ones.
class OnlyUpdate : public Behaviour {
  public:
    void Update() override { g_calls.push_back(gameObject().name + ".Update"); }
};
class OnlyLateAndFixed : public Behaviour {
  public:
    void FixedUpdate() override { g_calls.push_back(gameObject().name + ".FixedUpdate"); }
    void LateUpdate() override { g_calls.push_back(gameObject().name + ".LateUpdate"); }
};
// Inherits its Update from a class that already overrides it, so the hook must be recognised at
// any depth. It calls the base version first, which puts ".Update" before ".more".
class UpdateOnTop : public OnlyUpdate {
  public:
    void Update() override {
        OnlyUpdate::Update();
        g_calls.push_back(gameObject().name + ".more");
    }
};
}  // namespace

TEST_F(LifecycleTest, EachHookReachesTheBehavioursThatHaveItEveryFrameInStartOrder) {
    GameObject::Create("u").AddComponent<OnlyUpdate>();
    GameObject::Create("lf").AddComponent<OnlyLateAndFixed>();
    auto& top = GameObject::Create("top").AddComponent<UpdateOnTop>();
    GameObject::Create("none").AddComponent<Recorder>("none").recordFrames = false;
    // Gets the Start calls out of the way, so every round below holds frame hooks only.
    runtime.Step(1);
    // One hook runs across all behaviours before the next hook begins, so top.Update precedes
    // lf.LateUpdate although lf was created earlier.
    const std::vector<std::string> frame{"u.Update", "top.Update", "top.more", "lf.LateUpdate"};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        g_calls.clear();
        const float fixedBefore = Time::fixedTime;
        runtime.Step(3);
        // Three frames are 0.05 s, or two and a half fixed steps, so a round holds two or three
        // depending on what was left over. The count is taken from the clock instead of being
        // written in, and rounding absorbs float error.
        const int fixedSteps =
            static_cast<int>(std::lround((Time::fixedTime - fixedBefore) / Time::fixedDeltaTime));
        // Keeps the count check below from passing as zero equals zero.
        EXPECT_GE(fixedSteps, 1);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "lf.FixedUpdate"), fixedSteps);
        // Fixed steps fall in different frames from round to round; without them each frame has
        // the same fixed pattern.
        std::erase(g_calls, "lf.FixedUpdate");
        std::vector<std::string> expected;
        for (int f = 0; f < 3; ++f) {
            expected.insert(expected.end(), frame.begin(), frame.end());
        }
        EXPECT_EQ(g_calls, expected);
        // The next round expects the same order again, so re-enabling must put top back in its old
        // place, without duplicates.
        top.SetEnabled(false);  // switched off for a frame and on again: its hooks come back
        runtime.Step(1);
        top.SetEnabled(true);
    }
}

#ifdef NDEBUG
// A release build reports the throwing hook with the object's path and keeps the frame going.
TEST_F(LifecycleTest, ExceptionInOneUpdateDoesNotStopTheFrame) {
    auto& thrower = MakeRecorder("t");
    thrower.recordFrames = false;
    thrower.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    // Created second, so its Update comes after the throwing one in the same frame. It keeps
    // recording, and its entry is the proof that the frame went on.
    auto& after = MakeRecorder("after");
    // Must exist before the step, since the error is logged during it.
    testing_support::ExpectLoggedError reported("threw: boom");
    runtime.Step(1);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "after.Update"), g_calls.end());
    (void)after;
}
#endif
