/*
 * Checks how the main camera and main light are chosen, how world points map to the screen, and
 * how render settings start out. The fixture owns a Runtime for the length of one test, and
 * objects are made through the static GameObject::Create while it is alive. Tests then switch
 * objects off or on and ask again, so each choice must follow the current state and not an earlier
 * answer.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Light;

struct CameraLightTest : ::testing::Test {
    engine::Runtime runtime;

    static Camera& MakeCamera(const char* name, float depth, bool tagged = false) {
        auto& go = GameObject::Create(name);
        if (tagged) {
            go.SetTag("MainCamera");
        }
        auto& cam = go.AddComponent<Camera>();
        cam.depth = depth;
        return cam;
    }
};

TEST_F(CameraLightTest, MainPrefersTaggedThenDeepestAndSkipsSwitchedOff) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& low = MakeCamera("Low", 0.0f);
    Camera& high = MakeCamera("High", 5.0f);
    EXPECT_EQ(Camera::main(), &high);

    Camera& tagged = MakeCamera("Tagged", -1.0f, true);
    EXPECT_EQ(Camera::main(), &tagged) << "a tagged camera wins over deeper untagged ones";

    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &high);
    high.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &low);

    // With Tagged inactive and High disabled, Low was the last candidate. The result is checked
    // after a frame step, and then Tagged is found again once it is reactivated.
    engine::Destroy(low.gameObject());
    runtime.Step();
    EXPECT_EQ(Camera::main(), nullptr);
    tagged.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &tagged);
}

TEST_F(CameraLightTest, WorldToScreenPointPutsAheadInTheCentreAndKeepsRightAndUp) {
    Camera& cam = MakeCamera("Cam", 0.0f);
    cam.transform().SetPosition({0.0f, 2.0f, -10.0f});
    const engine::Vector2 screen{800.0f, 600.0f};

    // The camera sits at z -10 and looks along +z, so this point is 10 units ahead. It lands at
    // half of 800 by 600, and the returned z is that distance.
    const auto centre = cam.WorldToScreenPoint({0.0f, 2.0f, 0.0f}, screen);
    EXPECT_NEAR(centre.x, 400.0f, 0.01f);
    EXPECT_NEAR(centre.y, 300.0f, 0.01f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    const auto upRight = cam.WorldToScreenPoint({1.0f, 3.0f, 0.0f}, screen);
    EXPECT_GT(upRight.x, 400.0f);
    // Screen y grows upwards: the higher point has the larger y.
    EXPECT_GT(upRight.y, 300.0f);

    // Turned to face +x (yaw 90, clockwise from above): a point on +x is now ahead.
    cam.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    const auto ahead = cam.WorldToScreenPoint({10.0f, 2.0f, -10.0f}, screen);
    EXPECT_NEAR(ahead.x, 400.0f, 0.01f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // A point behind the camera gives a negative z, which callers can use to tell it from one
    // ahead.
    EXPECT_LT(cam.WorldToScreenPoint({-10.0f, 2.0f, -10.0f}, screen).z, 0.0f);
}

TEST_F(CameraLightTest, MainLightIsTheNamedSunElseTheBrightestDirectional) {
    EXPECT_EQ(Light::main(), nullptr);
    auto& lamp = GameObject::Create("Lamp").AddComponent<Light>(Light::Type::Point);
    lamp.intensity = 9.0f;
    EXPECT_EQ(Light::main(), nullptr) << "point lights are never the main light";

    auto& moon = GameObject::Create("Moon").AddComponent<Light>();
    moon.intensity = 0.2f;
    auto& sun = GameObject::Create("Sun").AddComponent<Light>();
    sun.intensity = 1.0f;
    EXPECT_EQ(Light::main(), &sun);

    // The setting is what counts, not the object's name: Moon wins at 0.2 against 1.0. Once
    // disabled, it is passed over and the brightest directional light is used again.
    engine::RenderSettings::sun = &moon;
    EXPECT_EQ(Light::main(), &moon);
    moon.SetEnabled(false);
    EXPECT_EQ(Light::main(), &sun);
}

TEST(RenderSettings, EveryNewRuntimeStartsFromTheDefaults) {
    {
        // The settings are static and outlive this scope, so the second Runtime has to reset them.
        engine::Runtime first;
        engine::RenderSettings::fog = true;
        engine::RenderSettings::ambientIntensity = 0.1f;
        engine::RenderSettings::skybox = std::make_shared<engine::Material>();
    }
    engine::Runtime second;
    EXPECT_FALSE(engine::RenderSettings::fog);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity, 1.0f);
    EXPECT_EQ(engine::RenderSettings::skybox, nullptr);
}

}  // namespace
