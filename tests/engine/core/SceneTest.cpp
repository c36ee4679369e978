// Scene loads: reload keeps kept objects and class-wide state, held background loads, templates.

#include <gtest/gtest.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "tests/common/LoggedErrors.h"

using namespace engine;

namespace {

struct Counter : Behaviour {
    static inline int loads = 0;  // class-wide: survives scene loads, reset per runtime
    // Starts at -1, a value the tests never assign, so an Awake that has not run can be told from
    // one that saw the default 0.
    int awakeSawValue = -1;
    int value = 0;
    void Awake() override { awakeSawValue = value; }
};
// Runs when a runtime is created, so loads counted in one test do not reach the next.
StaticReset resetCounter([] { Counter::loads = 0; });

void BuildCity() {
    ++Counter::loads;
    GameObject::Create("Ground");
    GameObject::Create("Player").AddComponent<Counter>();
}

void BuildHome() {
    GameObject::Create("HomeScreen");
}

struct SceneTest : ::testing::Test {
    // Done once for the whole suite, while each test has its own runtime, so the registered scenes
    // and templates have to outlast any single runtime.
    static void SetUpTestSuite() {
        SceneManager::Register("TestCity", BuildCity);
        SceneManager::Register("TestHome", BuildHome);
        Template::Register("Test/Crate", []() -> GameObject& {
            auto& root = GameObject::Create("Crate");
            // AddComponent comes before the value is set, so Awake must wait until the builder is
            // done. If it ran inside AddComponent it would see 0 instead of 7.
            root.AddComponent<Counter>().value = 7;  // set by the builder before Awake
            GameObject::Create("Lid", &root.transform()).transform().SetLocalPosition({0, 1, 0});
            return root;
        });
    }
    Runtime runtime;
};

}  // namespace

TEST_F(SceneTest, ReloadKeepsKeptObjectsAndClassWideStateButNothingElse) {
    ASSERT_TRUE(runtime.LoadNow("TestCity"));
    auto& keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    // Points at the ground of the first load. The reload builds another object with the same name,
    // so Find alone could not show that the old one is gone.
    Ref<GameObject> groundRef(GameObject::Find("Ground"));
    // Not marked itself; it survives because its parent is kept.
    auto& looseChild = GameObject::Create("KeptChild", &keeper.transform());
    Ref<GameObject> childRef(looseChild);

    // This only asks for the reload. The scene is replaced in the next step, so references to its
    // objects stay valid for the rest of the frame.
    SceneManager::ReloadActive();
    EXPECT_TRUE(groundRef != nullptr) << "the load happens at the end of the frame";
    runtime.Step(1);
    EXPECT_TRUE(groundRef == nullptr);
    EXPECT_TRUE(keeperRef != nullptr);
    EXPECT_TRUE(childRef != nullptr);
    EXPECT_NE(GameObject::Find("Ground"), nullptr);
    // The builder ran once for LoadNow and once for the reload. The count would be back at 1 if a
    // scene load reset class-wide state.
    EXPECT_EQ(Counter::loads, 2);
    EXPECT_EQ(runtime.activeSceneName(), "TestCity");
    EXPECT_EQ(runtime.eventLog().Count("scene_load"), 2);
}

TEST_F(SceneTest, NewRuntimeStartsFromInitialClassWideValues) {
    runtime.LoadNow("TestCity");
    EXPECT_EQ(Counter::loads, 1);
    {
        // Creating a second runtime resets the count even while the fixture's own runtime is still
        // alive.
        Runtime fresh;
        EXPECT_EQ(Counter::loads, 0);
    }
}

TEST_F(SceneTest, HeldBackgroundLoadReportsProgressAndSwitchesOnlyWhenReleased) {
    runtime.LoadNow("TestHome");
    auto op = SceneManager::LoadSceneAsync("TestCity");
    // Set before the first step, so the load has no chance to switch scenes by itself.
    op->allowSceneActivation = false;
    float last = -1.0f;
    for (int i = 0; i < 30; ++i) {
        runtime.Step(1);
        // Progress may stand still but not fall. Starting from -1 lets the first comparison pass
        // for any real progress.
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    // A held load stops at 0.9, and the rest is left for the switch itself. Waiting for 1 or for
    // isDone while holding the load would never end.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(runtime.activeSceneName(), "TestHome");
    op->allowSceneActivation = true;
    runtime.Step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(runtime.activeSceneName(), "TestCity");
    EXPECT_EQ(GameObject::Find("HomeScreen"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndTheActiveSceneStays) {
    runtime.LoadNow("TestHome");
    testing_support::ExpectLoggedError refused("no scene named 'NoSuchScene'");
    EXPECT_FALSE(runtime.LoadNow("NoSuchScene"));
    // LoadNow reports the refusal in its result, but LoadScene returns nothing to check. A step
    // has to pass to show that no switch follows.
    SceneManager::LoadScene("NoSuchScene");
    runtime.Step(1);
    EXPECT_EQ(runtime.activeSceneName(), "TestHome");
    EXPECT_NE(GameObject::Find("HomeScreen"), nullptr);
}

TEST_F(SceneTest, InstantiatePlacesTheTemplateAndWakesItAfterTheBuilderSetItsFields) {
    auto crate = Resources::Load<Template>("Test/Crate");
    ASSERT_TRUE(crate);
    auto& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({10, 0, 0});
    // The position is in world space although a parent is given: with the holder at x 10, the
    // crate still ends up at x 1, which is -9 locally.
    GameObject& made = Instantiate(*crate, {1, 2, 3}, Quaternion::Euler(0, 90, 0), &holder.transform());
    EXPECT_EQ(made.GetComponent<Counter>()->awakeSawValue, 7);
    EXPECT_EQ(made.transform().parent(), &holder.transform());
    EXPECT_TRUE(Vector3::Distance(made.transform().position(), {1, 2, 3}) < 1e-4f);
    // The lid sits 1 m above the crate whatever the crate's yaw.
    Transform* lid = made.transform().Find("Lid");
    ASSERT_NE(lid, nullptr);
    // The lid's offset (0, 1, 0) lies along the axis of the 90 degree turn, so it is unchanged and
    // (1, 2, 3) becomes (1, 3, 3).
    EXPECT_TRUE(Vector3::Distance(lid->position(), {1, 3, 3}) < 1e-4f);
    EXPECT_EQ(Resources::Load<Template>("Test/NoSuch"), nullptr);
}
