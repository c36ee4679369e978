/*
 * Keeps one program-wide table from scene name to builder function, and hands every load request
 * to whichever runtime is current, so scenes registered once serve each runtime built later.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder>& Registry() {
    // Built on the first call, so registering from another file's static initialiser finds a ready
    // map; its key order gives Names() its sorting.
    static std::map<std::string, SceneManager::Builder> scenes;
    return scenes;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    Registry()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return Registry().count(name) > 0;
}

// The pointer stays valid while other scenes are registered, since map nodes don't move;
// registering the same name again replaces the builder behind it.
const SceneManager::Builder* SceneManager::FindBuilder(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (auto& [name, builder] : Registry()) {
        names.push_back(name);
    }
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    Runtime::Current().RequestLoad(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Runtime::Current().RequestLoadAsync(name);
}

void SceneManager::ReloadActive() {
    Runtime::Current().RequestLoad(Runtime::Current().activeSceneName());
}

const std::string& SceneManager::ActiveSceneName() {
    return Runtime::Current().activeSceneName();
}

}  // namespace engine
