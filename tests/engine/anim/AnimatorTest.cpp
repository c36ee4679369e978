// Animator: triggers, the "Speed" blend and its footfalls, event timing under time scale, loops,
// disabled and controller-less animators, controller assets.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/common/LoggedErrors.h"
#include "tests/common/TempDir.h"

using namespace engine;

namespace {

// Plays small controllers frame by frame and checks what the animator reports and which events its
// object hears. Each fixture test gets its own Runtime and a body with a recorder and an animator,
// and begins one frame in, with the default state already playing. A test sets triggers or
// parameters, lets frames run, then compares the recorded events with counts worked out from the
// clip lengths. A trigger is applied by a frame, so a step has to come between setting it and
// reading the state. The last test loads its controllers from JSON files and sets up its own
// Runtime.
struct Heard {
    std::string handler;
    std::string argument;
    float time;  // game time when heard
};

// Records every animation event its object receives.
struct EventRecorder : Behaviour {
    std::vector<Heard> heard;
    EventRecorder() {
        for (const char* name : {"Hit", "Step", "Tick"}) {
            // The name is captured as a pointer to a string literal, which lives as long as the
            // program. The argument is only a view, so its text is copied before it is kept.
            OnMessage(name, [this, name](std::string_view arg) {
                heard.push_back({name, std::string(arg), Time::time});
            });
        }
    }
    // An empty argument matches every event of the handler, so events that carry no argument
    // cannot be counted apart from the others.
    int Count(std::string_view handler, std::string_view argument = {}) const {
        int n = 0;
        for (const Heard& h : heard) {
            n += h.handler == handler && (argument.empty() || h.argument == argument);
        }
        return n;
    }
    // Gives the earliest match, as events are kept in the order heard. The pointer goes stale once
    // the list grows or is cleared; null means no such event, which callers rule out before
    // reading the time.
    const Heard* First(std::string_view argument) const {
        for (const Heard& h : heard) {
            if (h.argument == argument) {
                return &h;
            }
        }
        return nullptr;
    }
};

// Builds a state entered by exactly one trigger. The exit state is left at its default, so a clip
// that should go on to another state gets it from the caller.
AnimatorState Clip(std::string name, float length, bool loop, std::string trigger,
                   std::vector<AnimationEvent> events) {
    AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.triggers = {std::move(trigger)};
    s.events = std::move(events);
    return s;
}

// Builds a new controller on each call, so a test can spoil one or swap one in without touching
// another's.
std::shared_ptr<AnimatorController> TestController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Test";
    AnimatorLayer base;
    base.defaultState = "Locomotion";
    AnimatorState loco = Clip("Locomotion", 1.0f, true, "Stand", {});
    loco.blendParameter = "Speed";
    // Each motion gives its threshold, then its length. Event times are seconds within that clip,
    // not phases: 0.3 s of the 0.6 s run and 0.5 s of the 1.0 s walk are both phase 0.5, so the
    // feet of both clips land together in a blend.
    loco.motions = {
        {"Idle", 0.0f, 2.0f, {}},
        {"Walk", 0.3f, 1.0f, {{0.0f, "Step", "walk"}, {0.5f, "Step", "walk"}}},
        {"Run", 1.0f, 0.6f, {{0.0f, "Step", "run"}, {0.3f, "Step", "run"}}},
    };
    base.states.push_back(loco);
    base.states.push_back(
        Clip("Punch", 0.6f, false, "Punch", {{0.2f, "Hit", "active"}, {0.4f, "Hit", "inactive"}}));
    // Refers to the state pushed last, so this has to stay between the pushes of Punch and Spin.
    base.states.back().exitState = "Locomotion";
    base.states.push_back(Clip("Spin", 0.5f, true, "Spin", {{0.25f, "Tick", ""}}));
    c->layers.push_back(base);
    return c;
}

// Members are set up in the order written: the Runtime has to exist before the body is created,
// and the body before its components are added.
struct AnimatorTest : ::testing::Test {
    Runtime runtime;
    GameObject& body = GameObject::Create("Body");
    EventRecorder& recorder = body.AddComponent<EventRecorder>();
    Animator& animator = body.AddComponent<Animator>(TestController());

    // The unset "Speed" leaves the blend at Idle, which has no events, so this first frame leaves
    // the recorder empty.
    void SetUp() override { runtime.Step(); }
};

}  // namespace

TEST_F(AnimatorTest, EventsFireAtTheirClipTimesAndFollowTheTimeScale) {
    for (const float scale : {1.0f, 0.4f}) {
        recorder.heard.clear();
        Time::timeScale = scale;
        animator.SetTrigger("Punch");
        const float start = Time::time;
        runtime.Step();
        EXPECT_EQ(animator.currentStateName(), "Punch") << scale;
        // 0.7 s of game time outlasts the 0.6 s clip at either scale; at 0.4 that takes 0.7 / 0.4
        // = 1.75 s of real time.
        runtime.Advance(0.7f / scale);
        // Game time moves by this much per frame, so it is the finest an event's time can be told;
        // the extra one percent below allows for rounding.
        const float frame = Runtime::kFixedRealStep * scale;
        ASSERT_NE(recorder.First("active"), nullptr) << scale;
        ASSERT_NE(recorder.First("inactive"), nullptr) << scale;
        // The clip starts in the frame that applies the trigger, which advances it by one frame.
        EXPECT_NEAR(recorder.First("active")->time - start, 0.2f, frame * 1.01f) << scale;
        EXPECT_NEAR(recorder.First("inactive")->time - start, 0.4f, frame * 1.01f) << scale;
        EXPECT_EQ(recorder.Count("Hit"), 2) << scale;
        EXPECT_EQ(animator.currentStateName(), "Locomotion") << "a finished clip returns to its exit state";
    }
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesPlaybackAndEvents) {
    animator.SetTrigger("Punch");
    runtime.Step();
    const float phase = animator.normalizedTime();
    Time::timeScale = 0.0f;
    // Two real seconds would run the 0.6 s clip to its end if any time got through, giving two
    // hits and a change of state.
    runtime.Advance(2.0f);
    EXPECT_EQ(recorder.Count("Hit"), 0);
    EXPECT_EQ(animator.currentStateName(), "Punch");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), phase);
    Time::timeScale = 1.0f;
    // The two hits still to come show that the freeze delayed the events and dropped none.
    runtime.Advance(0.7f);
    EXPECT_EQ(recorder.Count("Hit"), 2);
}

TEST_F(AnimatorTest, LoopingEventsFireOnEveryCycleScaledByAnimatorSpeed) {
    struct Case {
        float speed;
        int ticks;  // in 2.1 s of a 0.5 s loop with its event at 0.25 s
    };
    // The clip time is 2.1 s times the speed. At speed 1 that is 4.2 cycles, with ticks at 0.25,
    // 0.75, 1.25 and 1.75 s; at speed 2 it is 8.4 cycles, and at 0.5 it is 2.1. Each fraction
    // stays under one half, so the last begun cycle adds neither a tick nor a loop.
    for (const Case c : {Case{1.0f, 4}, Case{2.0f, 8}, Case{0.5f, 2}, Case{0.0f, 0}}) {
        recorder.heard.clear();
        animator.speed = c.speed;
        // From the second case on, Spin is already playing. The loop count matches only because
        // Play starts the state over and counts from zero again.
        animator.Play("Spin");
        runtime.Advance(2.1f);
        EXPECT_EQ(recorder.Count("Tick"), c.ticks) << c.speed;
        EXPECT_EQ(animator.loopCount(), c.ticks) << c.speed;
    }
}

TEST_F(AnimatorTest, SpeedBlendEmitsTheFootfallsOfEveryWeightedClip) {
    struct Case {
        float speed;
        int walk;
        int run;
    };
    // Cycle lengths: walk 1.0 s, run 0.6 s, half-and-half 0.8 s; footfalls at phases 0 and 0.5.
    for (const Case c :
         {Case{0.0f, 0, 0}, Case{0.3f, 5, 0}, Case{1.0f, 0, 7}, Case{0.65f, 6, 6}, Case{3.0f, 0, 7}}) {
        // In 2.05 s the walk lands at 0, 0.5, 1.0, 1.5 and 2.0 s, five times, and the run every
        // 0.3 s from 0 to 1.8 s, seven times. Speed 0.65 lies halfway between the thresholds 0.3
        // and 1.0, so both clips sound, six times each at 0.4 s apart. The footfall at time 0
        // counts too.
        recorder.heard.clear();
        animator.SetFloat("Speed", c.speed);
        animator.Play("Locomotion");
        runtime.Advance(2.05f);
        EXPECT_EQ(recorder.Count("Step", "walk"), c.walk) << c.speed;
        EXPECT_EQ(recorder.Count("Step", "run"), c.run) << c.speed;
        // Speed 3.0 plays as the plain run, but the parameter itself keeps the value it was given
        // and is not cut to the last threshold.
        EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), c.speed);
    }
}

// The blend keeps reading its parameter while the state plays on: set for the first time after the
// state started, changed later, and after the controller was replaced.
TEST_F(AnimatorTest, APlayingBlendFollowsItsParameterFromTheFirstSetOn) {
    struct Step {
        bool newController;
        float speed;  // negative: left as it is
        bool walk;    // footfalls heard in the next 2 s
        bool run;
    };
    // The first row never sets the parameter, and the blend stays silent as at zero. The row with
    // a new controller sets nothing either yet expects walking, so the 0.3 set before has to
    // outlive the swap.
    const Step steps[] = {{false, -1.0f, false, false}, {false, 0.3f, true, false},
                          {false, 1.0f, false, true},   {false, 0.3f, true, false},
                          {true, -1.0f, true, false},   {false, 1.0f, false, true}};
    int n = 0;
    for (const Step& s : steps) {
        if (s.newController) {
            animator.controller = TestController();
        }
        if (s.speed >= 0.0f) {
            animator.SetFloat("Speed", s.speed);
        }
        recorder.heard.clear();
        runtime.Advance(2.0f);
        EXPECT_EQ(animator.currentStateName(), "Locomotion") << "step " << n;
        // Only presence is checked, as the exact count would depend on where in its cycle the
        // change caught the blend. Two seconds cover at least two full cycles of either clip.
        EXPECT_EQ(recorder.Count("Step", "walk") > 0, s.walk) << "step " << n;
        EXPECT_EQ(recorder.Count("Step", "run") > 0, s.run) << "step " << n;
        ++n;
    }
}

TEST_F(AnimatorTest, AFloatFoundOnceReadsEveryLaterSetWhileTheParametersGrow) {
    EXPECT_EQ(animator.FindFloat("Speed"), nullptr) << "never set";
    animator.SetFloat("Speed", 0.3f);
    const float* speed = animator.FindFloat("Speed");
    ASSERT_NE(speed, nullptr);
    // Enough new parameters to make a growing container move its contents, which would leave the
    // earlier pointer stale. The blend and other readers may hold such a pointer only if it stays
    // put.
    for (int i = 0; i < 200; ++i) {
        animator.SetFloat("Param" + std::to_string(i), static_cast<float>(i));
    }
    animator.SetFloat("Speed", 1.0f);
    EXPECT_EQ(animator.FindFloat("Speed"), speed);
    EXPECT_EQ(*speed, 1.0f);
}

TEST_F(AnimatorTest, OwnTriggerRestartsAClipButNotALoop) {
    animator.Play("Spin");
    runtime.Advance(0.2f);
    const float spinPhase = animator.normalizedTime();
    animator.SetTrigger("Spin");
    runtime.Step();
    // The loop goes on from about 0.2 s of its 0.5 s; a restart would have dropped the phase to a
    // single frame.
    EXPECT_GT(animator.normalizedTime(), spinPhase);

    animator.SetTrigger("Punch");
    runtime.Advance(0.3f);
    animator.SetTrigger("Punch");
    runtime.Step();
    // Half way through, the clip is thrown back to its start: 0.05 of 0.6 s is 0.03 s, room for
    // the one frame just played.
    EXPECT_LT(animator.normalizedTime(), 0.05f);

    // Several triggers in one frame apply in order; the last one wins. Unknown ones are consumed.
    animator.SetTrigger("Spin");
    animator.SetTrigger("Nonexistent");
    animator.SetTrigger("Stand");
    runtime.Step();
    EXPECT_EQ(animator.currentStateName(), "Locomotion");
    EXPECT_TRUE(animator.pendingTriggers().empty());

    animator.SetTrigger("Punch");
    // Takes the trigger back before any frame has applied it, so the state never changes.
    animator.ResetTrigger("Punch");
    runtime.Step();
    EXPECT_EQ(animator.currentStateName(), "Locomotion");
}

TEST_F(AnimatorTest, DisabledAnimatorIsSilentAndResumesWhereItStopped) {
    animator.SetTrigger("Punch");
    runtime.Step();
    animator.SetEnabled(false);
    const float phase = animator.normalizedTime();
    animator.SetTrigger("Spin");
    runtime.Advance(1.0f);
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_FLOAT_EQ(animator.normalizedTime(), phase);
    animator.SetEnabled(true);
    // Punch still has nearly all of its 0.6 s to play, so both hits have to come now. A Spin
    // trigger kept from the pause would have left the animator looping in Spin instead.
    runtime.Advance(0.7f);
    EXPECT_EQ(recorder.Count("Hit"), 2) << "the trigger set while disabled was ignored";
    EXPECT_EQ(animator.currentStateName(), "Locomotion");
}

TEST_F(AnimatorTest, WithoutAPlayableControllerEverythingIsIgnored) {
    auto broken = TestController();
    // State 1 is Punch. An exit state that names no state makes the whole controller unplayable,
    // not just that clip.
    broken->layers[0].states[1].exitState = "Nowhere";
    testing_support::ExpectLoggedError refused("is not playable");
    for (const std::shared_ptr<const AnimatorController>& none :
         {std::shared_ptr<const AnimatorController>{}, std::shared_ptr<const AnimatorController>(broken)}) {
        animator.controller = none;
        animator.SetFloat("Speed", 1.0f);
        animator.SetBool("Armed", true);
        animator.SetTrigger("Punch");
        animator.Play("Spin");
        runtime.Advance(1.0f);
        // False for the broken controller as well, although the pointer assigned is not null.
        EXPECT_FALSE(animator.hasController());
        EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
        EXPECT_FALSE(animator.GetBool("Armed"));
        EXPECT_EQ(animator.currentStateName(), "");
        EXPECT_EQ(animator.normalizedTime(), 0.0f);
        EXPECT_TRUE(recorder.heard.empty());
    }
    animator.controller = TestController();
    // Read without a step in between: the default state is current as soon as the controller is
    // assigned.
    EXPECT_EQ(animator.currentStateName(), "Locomotion") << "a new controller starts in its default state";
    animator.SetBool("Armed", true);
    EXPECT_TRUE(animator.GetBool("Armed"));
}

TEST_F(AnimatorTest, AHandlerThatSwitchesTheAnimatorOffStopsTheRestOfTheFrame) {
    // This handler takes the place of the one the recorder registered for "Hit"; if both ran, a
    // single event would be counted twice.
    recorder.OnMessage("Hit", [this](std::string_view arg) {
        recorder.heard.push_back({"Hit", std::string(arg), Time::time});
        animator.SetEnabled(false);
    });
    animator.SetTrigger("Punch");
    runtime.Step();
    // Called on the animator itself, so that the events at 0.2 s and 0.4 s fall into the same
    // advance and the second is due after the first has switched the animator off.
    animator.Advance(0.5f);  // crosses both events in one advance
    EXPECT_EQ(recorder.Count("Hit"), 1);
}

TEST(AnimatorControllerAsset, LoadsFromJsonAndRefusesBadContentNamingTheProblem) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Anim");
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be loaded right after.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.path() / "Anim" / (name + ".json")) << text;
    };
    write("Good", R"({"name": "Good", "defaultState": "Loco", "states": [
        {"name": "Loco", "triggers": ["Stand"], "blendParameter": "Speed",
         "motions": [{"threshold": 0, "length": 2}, {"threshold": 1, "length": 0.5,
                      "events": [{"time": 0.25, "handler": "Step", "argument": "run"}]}]},
        {"name": "Punch", "length": 0.6, "triggers": ["Punch"], "exitState": "Loco",
         "events": [{"time": 0.2, "handler": "PunchCol", "argument": "active"}]}]})");
    struct Bad {
        const char* name;
        const char* text;
        const char* mentions;
    };
    // Each text has a single fault, and its last field is a piece of the message that both the log
    // and the last error have to contain.
    const Bad bad[] = {
        {"Exit", R"({"states": [{"name": "A", "length": 1, "exitState": "B"}]})", "unknown exit state 'B'"},
        {"Late", R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "handler": "H"}]}]})",
         "outside the clip"},
        {"Twice",
         R"({"states": [{"name": "A", "length": 1, "triggers": ["T"]}, {"name": "B", "length": 1, "triggers": ["T"]}]})",
         "trigger 'T' enters two states"},
        {"Order",
         R"({"states": [{"name": "A", "blendParameter": "S", "motions": [{"threshold": 1, "length": 1}, {"threshold": 0, "length": 1}]}]})",
         "thresholds must ascend"},
        {"Zero", R"({"states": [{"name": "A", "length": 0}]})", "length must be positive"},
        {"Type", R"({"states": [{"name": "A", "length": "long"}]})", "expected a number"},
        {"Empty", R"({"states": []})", "has no states"},
    };
    for (const Bad& b : bad) {
        write(b.name, b.text);
    }

    RuntimeDef def = DefaultRuntimeDef();
    def.assetsDir = dir.path();
    Runtime runtime(def);
    auto good = Resources::Load<AnimatorController>("Anim/Good");
    ASSERT_NE(good, nullptr) << Resources::LastError();
    GameObject& body = GameObject::Create("Body");
    auto& recorder = body.AddComponent<EventRecorder>();
    recorder.OnMessage("PunchCol", [&](std::string_view arg) {
        recorder.heard.push_back({"PunchCol", std::string(arg), Time::time});
    });
    auto& animator = body.AddComponent<Animator>(good);
    EXPECT_EQ(animator.currentStateName(), "Loco");
    // Set before any frame runs, so the whole second plays the 0.5 s motion alone, with steps at
    // 0.25 and 0.75 s.
    animator.SetFloat("Speed", 1.0f);
    runtime.Advance(1.0f);
    EXPECT_EQ(recorder.Count("Step", "run"), 2);
    animator.SetTrigger("Punch");
    runtime.Advance(1.0f);
    // The file does not say whether Punch loops; a loop would have fired again at 0.8 s.
    EXPECT_EQ(recorder.Count("PunchCol", "active"), 1);

    for (const Bad& b : bad) {
        // Made anew for each file, so every expected message is tied to its own load.
        testing_support::ExpectLoggedError expected(b.mentions);
        EXPECT_EQ(Resources::Load<AnimatorController>(std::string("Anim/") + b.name), nullptr) << b.name;
        EXPECT_NE(Resources::LastError().find(std::string("Anim/") + b.name + ".json"), std::string::npos)
            << Resources::LastError();
        EXPECT_NE(Resources::LastError().find(b.mentions), std::string::npos) << Resources::LastError();
    }
}
