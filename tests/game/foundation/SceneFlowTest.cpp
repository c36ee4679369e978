// Scene flow: the start-up loader, the held menu transitions, the fade cover, the safe area and the
// developer shortcuts, on the real scenes where they exist.

#include <gtest/gtest.h>

#include <vector>

#include "StoreFixture.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "game/content/Content.h"
#include "game/foundation/Loading.h"
#include "game/foundation/SceneTransition.h"
#include "game/foundation/SetSafeArea.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransitScreen.h"
#include "game/foundation/UnderDevelop.h"
#include "tests/common/TempDir.h"

using engine::GameObject;

namespace {

// Steps a runtime frame by frame and checks which scene, panel, colour or anchors result. The
// scene tests load a registered scene with LoadNow, press its buttons through Click, and step so
// that pending loads can take effect. The fade and safe-area tests build one object each inside
// BeginBuild and EndBuild, so its settings are in place when its components wake. Device settings
// are shared beyond a single runtime, so the tests that change them also reset them.
class SceneFlowTest : public foundation_test::StoreFixture {
  protected:
    SceneFlowTest() { game::RegisterContent(); }

    // A failed ASSERT leaves only this helper, not the calling test, so the test carries on with
    // the click not made.
    static void Click(const char* name) {
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->Click();
    }
    // Relies on Find passing over inactive objects, so false means either hidden or absent.
    static bool IsActive(const char* name) { return GameObject::Find(name) != nullptr; }
    const std::string& Scene() { return runtime().activeSceneName(); }
};

TEST_F(SceneFlowTest, LoadingBarRisesUntilHomeReplacesIt) {
    ASSERT_TRUE(runtime().LoadNow("Loading"));
    auto* bar = GameObject::Find("LoadingSlider")->GetComponent<engine::Slider>();
    std::vector<float> shown;
    // The frame limit turns a load that never finishes into a failed check instead of an endless
    // loop.
    for (int frame = 0; frame < 30 && Scene() == "Loading"; ++frame) {
        runtime().Step();
        // The step may have replaced the scene and its slider with it, so the bar is read only
        // while Loading is still active.
        if (Scene() == "Loading") {
            shown.push_back(bar->value());
        }
    }
    EXPECT_EQ(Scene(), "Home");
    // Two samples are the least that can show a rise, and back() below needs a non-empty list.
    ASSERT_GE(shown.size(), 2u);
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GT(shown[i], shown[i - 1]);
    }
    EXPECT_GT(shown.back(), 0.5f);
    EXPECT_LT(shown.back(), 1.0f);
}

TEST_F(SceneFlowTest, HomeHoldsThePlayLoadUntilStartIsPressed) {
    ASSERT_TRUE(runtime().LoadNow("Home"));
    // Far more frames than the 30 other tests allow for a load, so Home is still there because the
    // switch is held, not because loading is slow.
    runtime().Step(120);
    EXPECT_EQ(Scene(), "Home");
    EXPECT_FALSE(IsActive("LoadingPanel"));
    Click("StartBtn");
    EXPECT_TRUE(IsActive("LoadingPanel"));
    runtime().Step();
    EXPECT_EQ(Scene(), "Play");
}

TEST_F(SceneFlowTest, StartPressedBeforeTheLoadIsReadySwitchesAsSoonAsItIs) {
    ASSERT_TRUE(runtime().LoadNow("Home"));
    // Copied out of the component, because isDone is asked after Home and its objects have been
    // replaced.
    auto transition = engine::FindObjectOfType<game::SceneTransition>()->async;
    Click("StartBtn");
    EXPECT_TRUE(game::TransData::fromHomeToPlay);
    int frames = 0;
    while (Scene() == "Home" && frames < 30) {
        EXPECT_TRUE(IsActive("LoadingPanel")) << "frame " << frames;
        runtime().Step();
        ++frames;
    }
    EXPECT_EQ(Scene(), "Play");
    EXPECT_GT(frames, 1);  // it waited for the load, not just the end of the frame
    EXPECT_TRUE(transition->isDone());
    EXPECT_FALSE(game::TransData::fromHomeToPlay);  // consumed by the play HUD
}

TEST_F(SceneFlowTest, EditIsReachedFromHomeAndLeadsBackHome) {
    ASSERT_TRUE(runtime().LoadNow("Home"));
    Click("CharaBtn");
    runtime().Step();
    EXPECT_EQ(Scene(), "Edit");
    // Edit must stay until BackBtn is pressed, so extra frames pass before the click.
    runtime().Step(10);
    EXPECT_EQ(Scene(), "Edit");
    Click("BackBtn");
    runtime().Step(10);
    EXPECT_EQ(Scene(), "Home");
}

TEST_F(SceneFlowTest, EachSceneIsLoadedUnderItsName) {
    using Scene = game::SceneTransition::Scene;
    EXPECT_EQ(game::SceneTransition::SceneName(Scene::Home), "Home");
    EXPECT_EQ(game::SceneTransition::SceneName(Scene::Play), "Play");
    EXPECT_EQ(game::SceneTransition::SceneName(Scene::Edit), "Edit");
}

// --- Fade cover ---

struct CoverTest : ::testing::Test {
    engine::Runtime runtime;

    // Colour, speed and direction are set before EndBuild so the fade wakes with them. The
    // returned reference is valid only while the cover exists, which is why callers keep it in a
    // Ref.
    game::TransitScreen& Cover(engine::Color color, float speed, int dir) {
        runtime.BeginBuild();
        GameObject& go = GameObject::Create("Cover");
        go.AddComponent<engine::RectTransform>();
        go.AddComponent<engine::Image>().color = color;
        auto& fade = go.AddComponent<game::TransitScreen>();
        fade.speed = speed;
        fade.dir = dir;
        runtime.EndBuild();
        return fade;
    }
};

TEST_F(CoverTest, FadeOutAtSpeedTwoIsGoneAfterHalfASecond) {
    engine::Ref<game::TransitScreen> fade = Cover({0.2f, 0.3f, 0.4f, 1.0f}, 2.0f, 0);
    engine::Ref<engine::Image> image = fade->image;
    // At 60 steps a second, 15 steps at speed 2 take 0.25 x 2 = 0.5 off an alpha of 1.
    runtime.Step(15);  // a quarter second
    ASSERT_TRUE(fade);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);
    EXPECT_FLOAT_EQ(image->color.b, 0.4f);
    // After 28 steps the alpha is about 0.07 and the cover still exists. It reaches zero at step
    // 30, and stopping at 31 leaves one step for rounding; the Ref then reads false because the
    // cover was destroyed.
    runtime.Step(13);
    EXPECT_TRUE(fade);
    runtime.Step(3);
    EXPECT_FALSE(fade);
}

TEST_F(CoverTest, FadeInSettlesAtFullCoverAndOtherDirectionsHold) {
    struct Case {
        int dir;
        float startAlpha;
        float expectedAlpha;  // after one second at speed 1.5
    };
    // One second at speed 1.5 would carry 0 to 1.5 and 0.95 to 2.45, so both fade-ins show the
    // stop at 1. Directions 2 and -1 leave the alpha alone.
    const Case cases[] = {{1, 0.0f, 1.0f}, {1, 0.95f, 1.0f}, {2, 0.4f, 0.4f}, {-1, 0.7f, 0.7f}};
    for (const Case& c : cases) {
        engine::Ref<game::TransitScreen> fade = Cover({0.0f, 0.0f, 0.0f, c.startAlpha}, 1.5f, c.dir);
        runtime.Step(60);
        ASSERT_TRUE(fade) << "dir " << c.dir;
        EXPECT_NEAR(fade->image->color.a, c.expectedAlpha, 1e-4f) << "dir " << c.dir;
        engine::Destroy(fade->gameObject());
        // Destruction waits for the end of the frame, so this step removes the cover before the
        // next case builds its own.
        runtime.Step();
    }
}

// --- Safe area ---

struct SafeAreaTest : ::testing::Test {
    engine::Runtime runtime;
    ~SafeAreaTest() override { engine::Device::ResetForTests(); }

    engine::RectTransform& Fit() {
        runtime.BeginBuild();
        GameObject& go = GameObject::Create("Panel");
        auto& rt = go.AddComponent<engine::RectTransform>();
        // Starting anchors that no iPhone case expects, so the Linux case can show they were left
        // untouched.
        rt.anchorMin = {0.1f, 0.2f};
        rt.anchorMax = {0.3f, 0.4f};
        go.AddComponent<game::SetSafeArea>();
        runtime.EndBuild();
        return rt;
    }
};

TEST_F(SafeAreaTest, AnchorsFollowTheSafeAreaOnlyOnIPhone) {
    struct Case {
        const char* platform;
        engine::Rect safe;
        engine::Vector2 min, max;
    };
    // The rectangle is x, y, width, height. In the second case the minimum is 120/2400 = 0.05 and
    // 54/1080 = 0.05, and the maximum is (120 + 2160)/2400 = 0.95 and (54 + 1026)/1080 = 1.
    const Case cases[] = {
        {"iPhone", {0.0f, 0.0f, 2400.0f, 1080.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {"iPhone", {120.0f, 54.0f, 2160.0f, 1026.0f}, {0.05f, 0.05f}, {0.95f, 1.0f}},
        {"Linux", {120.0f, 54.0f, 2160.0f, 1026.0f}, {0.1f, 0.2f}, {0.3f, 0.4f}},
    };
    for (const Case& c : cases) {
        engine::Device::SetPlatform(c.platform);
        engine::Screen::SetSize(2400, 1080);
        engine::Screen::SetSafeArea(c.safe);
        // Platform, size and safe area have to be set before this call: no frame is stepped
        // afterwards, so the anchors are fitted while the panel is being built.
        engine::RectTransform& rt = Fit();
        EXPECT_NEAR(rt.anchorMin.x, c.min.x, 1e-5f) << c.platform;
        EXPECT_NEAR(rt.anchorMin.y, c.min.y, 1e-5f) << c.platform;
        EXPECT_NEAR(rt.anchorMax.x, c.max.x, 1e-5f) << c.platform;
        EXPECT_NEAR(rt.anchorMax.y, c.max.y, 1e-5f) << c.platform;
    }
}

// --- Developer shortcuts ---

TEST(UnderDevelopTest, ReloadKeyWorksOnlyInDevelopment) {
    engine::SceneManager::Register("FlowTest_Dev",
                                   [] { GameObject::Create("Dev").AddComponent<game::UnderDevelop>(); });
    struct Case {
        bool development;
        bool editor;
        int expectedLoads;
    };
    // The LoadNow below accounts for one load; a second appears only when the key reloads the
    // scene. Either flag alone is enough.
    for (const Case c : {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 2}}) {
        engine::RuntimeDef def = engine::DefaultRuntimeDef();
        def.development = c.development;
        engine::Runtime runtime(def);
        engine::Device::SetEditor(c.editor);
        auto& input = runtime.Get<engine::PlatformService>().input();
        runtime.LoadNow("FlowTest_Dev");
        runtime.Step();
        // The key is down for one frame, and the two steps after its release give the reload time
        // to finish and would expose a repeated one.
        input.SetKey("r", true);
        runtime.Step();
        input.SetKey("r", false);
        runtime.Step(2);
        EXPECT_EQ(runtime.eventLog().Count("scene_load"), c.expectedLoads)
            << "development " << c.development << " editor " << c.editor;
        // Reset inside the loop, so the editor flag of one case does not reach the next.
        engine::Device::ResetForTests();
    }
}

}  // namespace
