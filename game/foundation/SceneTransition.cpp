/*
 * Awake starts the background load and holds it, Transit releases it, and the two meet in `async`.
 * The target is read from `next` once, in Awake, so a later change of `next` does not redirect the
 * load.
 */
#include "game/foundation/SceneTransition.h"

#include <string>

#include "engine/core/Inspector.h"
#include "engine/core/SceneManager.h"

namespace game {

std::string_view SceneTransition::SceneName(Scene scene) {
    switch (scene) {
        case Scene::Home:
            return "Home";
        case Scene::Play:
            return "Play";
        case Scene::Edit:
            return "Edit";
    }
    // Reached only by a value outside the enum, such as a cast 3.
    return "Home";
}

void SceneTransition::Awake() {
    async = engine::SceneManager::LoadSceneAsync(std::string(SceneName(next)));
    async->allowSceneActivation = false;
}

void SceneTransition::Transit() {
    if (loadingPanel) {
        loadingPanel->SetActive(true);
    }
    if (async) {
        async->allowSceneActivation = true;
    }
}

void SceneTransition::Inspect(engine::Inspector& out) const {
    out.Field("next", std::string(SceneName(next)));
    out.Field("progress", async ? async->progress() : 0.0f);
    out.Field("released", async && async->allowSceneActivation);
}

}  // namespace game
