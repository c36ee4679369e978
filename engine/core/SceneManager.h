#pragma once
// SceneManager: scenes registered by name with a builder that creates their objects.
// Registration is program-wide (done once at start-up); loads act on the current runtime.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation;

class SceneManager {
  public:
    using Builder = std::function<void()>;

    /// Registers (or replaces) the scene `name`.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static const Builder* FindBuilder(const std::string& name);
    /// Registered names, sorted.
    static std::vector<std::string> Names();

    /// Loads at the end of the frame: everything but kept objects is destroyed, the builder runs
    /// (Awake/OnEnable in creation order), then the Starts.
    static void LoadScene(const std::string& name);
    /// Background load; hold it with allowSceneActivation = false.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// Loads the active scene again at the end of the frame.
    static void ReloadActive();
    static const std::string& ActiveSceneName();
};

}  // namespace engine
