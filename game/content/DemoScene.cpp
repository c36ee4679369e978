/*
 * Builds a small scene of a ground, three spinning boxes and a hopper, and registers its builder
 * under the name "Demo".
 */
#include "game/content/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/content/DemoHopper.h"
#include "game/content/DemoSpinner.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void BuildDemoScene() {
    auto& ground = GameObject::Create("Ground");
    ground.SetTag("Field");
    ground.transform().SetLocalScale({40.0f, 1.0f, 40.0f});

    for (int i = 0; i < 3; ++i) {
        auto& box = GameObject::Create("Box" + std::to_string(i));
        // The boxes stand 4 apart, at x = -4, 0 and 4.
        box.transform().SetPosition({-4.0f + 4.0f * static_cast<float>(i), 0.5f, 6.0f});
        // Each box turns faster than the one before: 30, 60 and 90 degrees per second.
        box.AddComponent<DemoSpinner>().degreesPerSecond = 30.0f * static_cast<float>(i + 1);
    }

    auto& hopper = GameObject::Create("Hopper");
    hopper.transform().SetPosition({0.0f, 0.5f, 3.0f});
    hopper.AddComponent<DemoHopper>();
}

void RegisterDemoScene() { engine::SceneManager::Register("Demo", BuildDemoScene); }

}  // namespace game
