#pragma once
// SceneTransition: the way out of a menu scene (Home, Edit). At set-up it starts loading the scene
// named by `next` in the background with the switch held back, so the next scene is ready by the time
// the player asks for it; Transit() shows the loading panel and lets the switch happen as soon as the
// background load allows. One per scene: the runtime keeps one pending background load at a time.

#include <memory>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class SceneTransition : public engine::Component {
  public:
    /// The named scenes; each is loaded by the member's name.
    enum class Scene { Home = 0, Play = 1, Edit = 2 };
    /// "Home", "Play" or "Edit".
    static std::string_view SceneName(Scene scene);

    /// Where this scene leads (set by the scene builder).
    Scene next = Scene::Home;
    /// Full-screen panel shown while switching; optional.
    engine::Ref<engine::GameObject> loadingPanel;
    /// The held background load of `next`, started at set-up.
    std::shared_ptr<engine::AsyncOperation> async;

    /// Shows the loading panel and releases the held load. Called by the menu buttons.
    void Transit();

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;
};

}  // namespace game
