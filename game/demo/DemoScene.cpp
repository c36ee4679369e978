/*
 * Assembles the Demo scene from code: lighting, ground, three spinning boxes, a hopping sphere, a
 * lamp, a fountain, an animated figure and the camera. The HUD is built before the figure and the
 * camera because both are wired to its controls. The sound button reaches the figure through a
 * click handler, while the sticks and the slider are handed over as fields. The camera comes last,
 * since it orbits the figure's transform and is positioned once by hand before the scene runs. The
 * helpers in the unnamed namespace each build one piece and keep nothing, except the animator
 * controller, which is shared between builds.
 */
#include "game/demo/DemoScene.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthRecipes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/demo/DemoBody.h"
#include "game/demo/DemoFigure.h"
#include "game/demo/DemoHopper.h"
#include "game/demo/DemoHud.h"
#include "game/demo/DemoOrbitCamera.h"
#include "game/demo/DemoSpinner.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// Each call makes a new material, so no two objects painted here share one. The default emission
// is black with intensity 0, which leaves the surface without a glow.
std::shared_ptr<const Material> Paint(Color color, Color emission = Color::black, float glow = 0.0f) {
    auto m = std::make_shared<Material>(color);
    m->emissionColor = emission;
    m->emissionIntensity = glow;
    return m;
}

void BuildLighting() {
    auto sky = std::make_shared<Material>();
    sky->skyTop = {0.22f, 0.42f, 0.78f};
    sky->skyHorizon = {0.72f, 0.82f, 0.92f};
    sky->skyBottom = {0.40f, 0.42f, 0.40f};
    engine::RenderSettings::skybox = sky;
    engine::RenderSettings::ambientLight = {0.42f, 0.45f, 0.52f};
    engine::RenderSettings::fog = true;
    // Fog takes the sky's horizon colour so that the far ground fades into the sky instead of
    // ending in a visible edge; change the two together.
    engine::RenderSettings::fogColor = sky->skyHorizon;
    engine::RenderSettings::fogDensity = 0.012f;

    auto& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({48.0f, -35.0f, 0.0f});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = {1.0f, 0.96f, 0.88f};
    // The settings keep the address of this component, so the light has to stay in place for as
    // long as it serves as the sun.
    engine::RenderSettings::sun = &light;
}

// A lamp post whose head glows and lights its surroundings, as the city's night lights do.
void BuildLamp(const Vector3& at) {
    auto& post = GameObject::Create("LampPost");
    post.transform().SetPosition(at + Vector3{0.0f, 1.5f, 0.0f});
    post.transform().SetLocalScale({0.12f, 1.5f, 0.12f});
    post.AddComponent<MeshRenderer>(PrimitiveType::Cylinder, Paint({0.25f, 0.25f, 0.28f}));
    auto& bulb = GameObject::Create("LampBulb");
    bulb.transform().SetPosition(at + Vector3{0.0f, 3.15f, 0.0f});
    bulb.transform().SetLocalScale({0.4f, 0.4f, 0.4f});
    auto& glow = bulb.AddComponent<MeshRenderer>(PrimitiveType::Sphere,
                                                 Paint(Color::white, {1.0f, 0.85f, 0.5f}, 1.2f));
    // The point light added below sits at the centre of this sphere, so a bulb that cast shadows
    // could block its own light.
    glow.castShadows = false;
    auto& light = bulb.AddComponent<engine::Light>(engine::Light::Type::Point);
    light.color = {1.0f, 0.8f, 0.5f};
    light.intensity = 1.5f;
    light.range = 7.0f;
}

void BuildFountain(const Vector3& at) {
    auto& basin = GameObject::Create("Fountain");
    basin.transform().SetPosition(at + Vector3{0.0f, 0.15f, 0.0f});
    basin.transform().SetLocalScale({1.6f, 0.15f, 1.6f});
    basin.AddComponent<MeshRenderer>(PrimitiveType::Cylinder, Paint({0.6f, 0.6f, 0.65f}));
    auto& spray = GameObject::Create("FountainSpray");
    spray.transform().SetPosition(at + Vector3{0.0f, 0.35f, 0.0f});
    auto& ps = spray.AddComponent<engine::ParticleSystem>();
    // A rate of 90 with a lifetime of 1.3 settles at about 117 live particles (90 * 1.3); raising
    // either value raises that load in proportion.
    ps.emissionRate = 90.0f;
    ps.startLifetime = 1.3f;
    ps.startSpeed = 4.5f;
    ps.startSize = 0.16f;
    ps.coneAngle = 10.0f;
    ps.gravityModifier = 0.8f;
    ps.startColor = {0.75f, 0.88f, 1.0f, 0.85f};
}

// Describes the figure's animation as JSON: a looping Locomotion state blended by "Speed", and a
// one-off Punch that returns to it. The thresholds place Idle at 0, Walk at 0.3 and Run at 1, so a
// Speed of 0.65 lies halfway between Walk and Run. Walk and Run each carry two Step events half a
// clip apart (0.5 of 1.0, 0.33 of 0.66), one for each foot.
std::shared_ptr<const engine::AnimatorController> FigureController() {
    const char* json = R"({"name": "DemoFigure", "defaultState": "Locomotion", "states": [
        {"name": "Locomotion", "loop": true, "blendParameter": "Speed", "motions": [
            {"name": "Idle", "threshold": 0.0, "length": 2.0},
            {"name": "Walk", "threshold": 0.3, "length": 1.0, "events": [
                {"time": 0.0, "handler": "Step", "argument": "walk"},
                {"time": 0.5, "handler": "Step", "argument": "walk"}]},
            {"name": "Run", "threshold": 1.0, "length": 0.66, "events": [
                {"time": 0.0, "handler": "Step", "argument": "run"},
                {"time": 0.33, "handler": "Step", "argument": "run"}]}]},
        {"name": "Punch", "length": 0.6, "triggers": ["Punch"], "exitState": "Locomotion"}]})";
    // The static is initialised on the first call only, so building the scene again reuses the
    // parsed controller. It is shared as const because several animators may hold it.
    static const auto controller = [json] {
        auto c = std::make_shared<engine::AnimatorController>();
        const auto parsed = nlohmann::json::parse(json);
        c->Read(engine::JsonReader(parsed, "DemoFigure controller"));
        return c;
    }();
    return controller;
}

}  // namespace

void BuildDemoScene() {
    BuildLighting();

    auto& ground = GameObject::Create("Ground");
    ground.SetTag("Field");
    ground.transform().SetLocalScale({40.0f, 1.0f, 40.0f});
    ground.AddComponent<MeshRenderer>(PrimitiveType::Plane, Paint({0.42f, 0.55f, 0.36f})).castShadows = false;

    static const Color kBoxColors[] = {{0.9f, 0.55f, 0.2f}, {0.3f, 0.6f, 0.9f}, {0.85f, 0.85f, 0.3f}};
    // The loop places boxes at x = -4, 0 and 4, turning at 30, 60 and 90 degrees per second. The
    // index also picks the colour, so the count must not exceed the entries in kBoxColors.
    for (int i = 0; i < 3; ++i) {
        auto& box = GameObject::Create("Box" + std::to_string(i));
        box.transform().SetPosition({-4.0f + 4.0f * static_cast<float>(i), 0.5f, 6.0f});
        box.AddComponent<DemoSpinner>().degreesPerSecond = 30.0f * static_cast<float>(i + 1);
        box.AddComponent<MeshRenderer>(PrimitiveType::Box, Paint(kBoxColors[i]));
    }

    auto& hopper = GameObject::Create("Hopper");
    hopper.transform().SetPosition({0.0f, 0.5f, 3.0f});
    hopper.AddComponent<DemoHopper>();
    hopper.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
    hopper.AddComponent<MeshRenderer>(PrimitiveType::Sphere, Paint({0.8f, 0.3f, 0.7f}));

    BuildLamp({-3.0f, 0.0f, 8.5f});
    BuildFountain({4.5f, 0.0f, 1.5f});

    // Only the handles are local here; they are copied into the figure, the camera and the click
    // handler below.
    const DemoHud hud = DemoHud::Build();

    auto& figureRoot = GameObject::Create("Figure");
    figureRoot.transform().SetPosition({1.8f, 0.0f, 1.0f});
    figureRoot.transform().SetEulerAngles({0.0f, 200.0f, 0.0f});
    BuildDemoBody(figureRoot.transform());
    auto& animator = figureRoot.AddComponent<engine::Animator>(FigureController());
    auto& voice = figureRoot.AddComponent<engine::AudioSource>();
    auto& figure = figureRoot.AddComponent<DemoFigure>();
    figure.moveStick = hud.moveStick;
    figure.speedSlider = hud.speedSlider;
    figure.animator = &animator;
    figure.voice = &voice;

    DemoFigure* figurePtr = &figure;
    engine::AudioSource* voicePtr = &voice;
    // The handler can outlive the figure, so it captures Refs, which become null once their object
    // is destroyed, rather than the raw pointers. Each is tested separately: the sound still plays
    // if only the figure component is gone.
    hud.soundButton->onClick.push_back(
        [figure = engine::Ref<DemoFigure>(figurePtr), source = engine::Ref<engine::AudioSource>(voicePtr)] {
            if (source) {
                source->PlayOneShot(engine::SynthRecipes::Get("getItem"));
            }
            if (figure) {
                figure->Punch();
            }
        });

    auto& camera = GameObject::Create("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().fieldOfView = 55.0f;
    camera.AddComponent<engine::AudioListener>();
    auto& orbit = camera.AddComponent<DemoOrbitCamera>();
    // The target and yaw must be set before the LateUpdate call below; without a target the camera
    // would circle the world origin. With the stick at rest, the default pitch of 22 and distance
    // of 9 put it about 3.4 above the focus point (9 * sin 22°) and 8.3 behind it (9 * cos 22°).
    orbit.target = &figureRoot.transform();
    orbit.camStick = hud.camStick;
    orbit.yaw = 15.0f;
    orbit.LateUpdate();  // placed before the first frame draws
}

void RegisterDemoScene() {
    // Passes the builder without calling it, so registering creates no objects.
    engine::SceneManager::Register("Demo", BuildDemoScene);
}

}  // namespace game
