#pragma once
// Runtime: owns the objects, the frame loop, the scheduler, the random source, the event log, the
// scenes and the services. One runtime is current at a time (the last one constructed and still
// alive); the static facades (Time, Random, SceneManager, Resources, Destroy, FindObjectOfType, ...)
// act on it. Each test builds its own runtime, which starts from the program's initial values.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/Scheduler.h"

namespace engine {

class AsyncOperation;
class EventLog;
class RandomSource;
class ResourceCache;

struct RuntimeDef {
    /// Folder of the user's data (save database, logs). Empty: the runtime keeps no store.
    std::filesystem::path dataDir;
    /// Folder of the JSON data assets.
    std::filesystem::path assetsDir;
    /// Seed of the runtime's one random source.
    std::uint32_t seed = 1;
    /// Development mode switches on developer shortcuts in the game.
    bool development = false;
};

/// Defaults: no data folder, the assets folder from BRAKVALE_ASSETS or the source tree, seed 1.
RuntimeDef DefaultRuntimeDef();

class Runtime {
  public:
    /// The real step the headless runner and the tests feed each frame.
    static constexpr float kFixedRealStep = 1.0f / 60.0f;

    explicit Runtime(RuntimeDef def = DefaultRuntimeDef());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull();
    const RuntimeDef& def() const { return def_; }

    // --- Frames ---
    /// Runs one frame of `realDelta` real seconds (see Behaviour.h for the order).
    void Frame(float realDelta = kFixedRealStep);
    /// Runs `frames` frames of kFixedRealStep.
    void Step(int frames = 1);
    /// Runs as many kFixedRealStep frames as cover `realSeconds`.
    void Advance(float realSeconds);
    /// Called once per frame after LateUpdate (the front end draws here).
    std::function<void()> onRender;

    // --- Objects ---
    GameObject& CreateObject(std::string name, Transform* parent);
    /// Requests destruction at the end of this frame, or after `delay` seconds of game time.
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component, float delay = 0.0f);
    void DontDestroyOnLoad(GameObject& object);
    /// Every live object (roots and children), in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    /// Opens and closes an object build: components added inside wake when the outermost build closes,
    /// all Awakes first, then all OnEnables, in creation order.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // --- Scenes (see SceneManager for the static facade) ---
    const std::string& activeSceneName() const { return activeScene_; }
    /// Loads at the end of this frame. Unknown names are logged and ignored.
    void RequestLoad(const std::string& name);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(const std::string& name);
    /// Loads at once (between frames: tests, runner start-up). False for an unknown scene.
    bool LoadNow(const std::string& name);
    int sceneLoadCount() const { return sceneLoadCount_; }

    // --- Owned helpers ---
    Scheduler& scheduler() { return scheduler_; }
    RandomSource& random() { return *random_; }
    EventLog& eventLog() { return *eventLog_; }
    ResourceCache& resources() { return *resources_; }

    // --- Services ---
    /// The service of type S, created on first use (constructed from Runtime& when it can be).
    template <class S>
    S& Get() {
        auto it = services_.find(typeid(S));
        if (it != services_.end()) {
            return static_cast<S&>(*it->second);
        }
        std::unique_ptr<S> made;
        if constexpr (std::is_constructible_v<S, Runtime&>) {
            made = std::make_unique<S>(*this);
        } else {
            made = std::make_unique<S>();
        }
        S& ref = *made;
        AddService(typeid(S), std::move(made));
        return ref;
    }
    template <class S>
    S* Find() {
        auto it = services_.find(typeid(S));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // --- Lifecycle plumbing used by GameObject and Component ---
    void OnComponentAttached(Component& component);
    void OnActivityChanged(GameObject& object);
    void RefreshEnabled(Component& component);

  private:
    void AddService(std::type_index type, std::unique_ptr<RuntimeService> service);
    void BeginFrame(float realDelta);
    void RunPendingStarts();
    void RunFixedSteps();
    /// Calls `call` on every enabled behaviour in hooked_[hook] and drops those whose hook (bit
    /// `emptyBit` of Behaviour::emptyHooks_) turned out to be the empty base one.
    template <class F>
    void ForEachHooked(std::size_t hook, unsigned char emptyBit, F&& call);
    void EndFrame();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void ForgetComponent(Component& component);
    void PurgeDeadObjects();
    void UnloadScene();
    void AdvanceAsyncLoad();
    void Wake(Component& component);

    RuntimeDef def_;
    Runtime* previous_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    /// Started behaviours, in Start order, for each per-frame hook (FixedUpdate, Update, LateUpdate)
    /// less those found to leave that hook empty; destroyed ones are null until the end of the frame.
    std::array<std::vector<Behaviour*>, 3> hooked_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    bool deadObjects_ = false;
    bool deadBehaviours_ = false;
    int buildDepth_ = 0;
    double fixedAccumulator_ = 0.0;

    std::string activeScene_;
    std::optional<std::string> pendingLoad_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    int sceneLoadCount_ = 0;

    Scheduler scheduler_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<EventLog> eventLog_;
    std::unique_ptr<ResourceCache> resources_;
    std::unordered_map<std::type_index, std::unique_ptr<RuntimeService>> services_;
    std::vector<RuntimeService*> serviceOrder_;
};

// --- Free functions acting on the current runtime ---
inline void Destroy(GameObject& object, float delay = 0.0f) {
    Runtime::Current().Destroy(object, delay);
}
inline void Destroy(Component& component, float delay = 0.0f) {
    Runtime::Current().Destroy(component, delay);
}
inline void DontDestroyOnLoad(GameObject& object) {
    Runtime::Current().DontDestroyOnLoad(object);
}

/// The first component of type T on an active object (creation order); null when none.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (auto& object : Runtime::Current().objects()) {
        if (!includeInactive && !object->activeInHierarchy()) {
            continue;
        }
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (auto& object : Runtime::Current().objects()) {
        if (!includeInactive && !object->activeInHierarchy()) {
            continue;
        }
        for (T* found : object->GetComponents<T>()) {
            out.push_back(found);
        }
    }
    return out;
}

}  // namespace engine
