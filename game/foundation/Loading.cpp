/*
 * Awake stores the load operation that Update polls and Inspect reports; without one, Update does
 * nothing and Inspect shows 0.
 */
#include "game/foundation/Loading.h"

#include "engine/core/Inspector.h"
#include "engine/core/SceneManager.h"

namespace game {

void Loading::Awake() {
    async = engine::SceneManager::LoadSceneAsync("Home");
}

void Loading::Update() {
    if (!async || async->isDone()) {
        return;
    }
    // The load runs on without a bar.
    if (loadingSlider) {
        loadingSlider->SetValue(async->progress());
    }
}

void Loading::Inspect(engine::Inspector& out) const {
    out.Field("progress", async ? async->progress() : 0.0f);
}

}  // namespace game
