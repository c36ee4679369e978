/*
 * Owns the game objects, services and routine scheduler and drives them frame by frame. A frame
 * moves the clocks, delivers pending starts, runs fixed steps, updates, routines, late updates and
 * rendering, and leaves destruction and scene loads to its end. Flags on each component record
 * which lifecycle hooks it has received, so hooks can re-enter this code without being delivered
 * twice. Hook lists are only nulled while in use and compacted later. Runtimes nest: a new one
 * becomes current and its destructor restores the previous one, so they must be destroyed in
 * reverse order.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "engine/core/Assert.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#ifndef BRAKVALE_DEFAULT_ASSETS_DIR
#define BRAKVALE_DEFAULT_ASSETS_DIR "assets"
#endif

namespace engine {

namespace {
Runtime* g_current = nullptr;

// Indices of Runtime::hooked_.
constexpr std::size_t kFixedUpdate = 0;
constexpr std::size_t kUpdate = 1;
constexpr std::size_t kLateUpdate = 2;

// Frames a held background load takes to reach 0.9.
constexpr int kAsyncLoadFrames = 6;

// Runs one lifecycle hook. A hook that throws is a programmer error: a debug build stops with the
// message; a release build logs it with the object's path and keeps the frame going.
template <class F>
void Guarded(const Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        ProgrammerError(component, std::string(hook) + " threw: " + e.what());
    }
}
}  // namespace

RuntimeDef DefaultRuntimeDef() {
    RuntimeDef def;
    const char* assets = std::getenv("BRAKVALE_ASSETS");
    // A variable that is set but empty counts as unset.
    def.assetsDir = assets && *assets ? assets : BRAKVALE_DEFAULT_ASSETS_DIR;
    return def;
}

// random_ and resources_ are built from def_, so def_ has to be declared before them. previous_
// takes the old current runtime before the body replaces it.
Runtime::Runtime(RuntimeDef def)
    : def_(std::move(def)),
      previous_(g_current),
      random_(std::make_unique<RandomSource>(def_.seed)),
      eventLog_(std::make_unique<EventLog>()),
      resources_(std::make_unique<ResourceCache>(def_.assetsDir)) {
    g_current = this;
    Time::Reset();
    StaticReset::RunAll();
}

Runtime::~Runtime() {
    // Objects first (their OnDestroy may still use services), then routines, then services.
    std::vector<GameObject*> roots;
    // Roots are collected first because the hooks run by DestroyNow may create objects, and
    // growing objects_ would break a loop over it. Children are reached through their root.
    for (auto& object : objects_) {
        if (!object->transform().parent()) {
            roots.push_back(object.get());
        }
    }
    for (GameObject* root : roots) {
        DestroyNow(*root);
    }
    PurgeDeadObjects();
    objects_.clear();
    scheduler_.Clear();
    // Services go in reverse of their frame order. Each is reset in place, since erasing the entry
    // would invalidate the inner loop; the empty entries go with the clear below.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
        for (auto& [type, service] : services_) {
            if (service.get() == *it) {
                service.reset();
            }
        }
    }
    services_.clear();
    // Restored last, so hooks and service destructors that ask for the current runtime still get
    // this one.
    g_current = previous_;
}

Runtime& Runtime::Current() {
    // Callers that may run without a runtime use CurrentOrNull instead.
    ENGINE_ASSERT(g_current != nullptr, "no runtime exists");
    return *g_current;
}

Runtime* Runtime::CurrentOrNull() {
    return g_current;
}

void Runtime::AddService(std::type_index type, std::unique_ptr<RuntimeService> service) {
    RuntimeService* raw = service.get();
    services_.emplace(type, std::move(service));
    serviceOrder_.push_back(raw);
    // The stable sort lets services with equal Order run in the order they were added.
    std::stable_sort(
        serviceOrder_.begin(), serviceOrder_.end(),
        [](const RuntimeService* a, const RuntimeService* b) { return a->Order() < b->Order(); });
}

// [SECTION] Frame loop

void Runtime::Frame(float realDelta) {
    BeginFrame(realDelta);
    // Behaviours enter the hook lists only after Start, so running starts first lets new ones take
    // part in this same frame.
    RunPendingStarts();
    RunFixedSteps();
    ForEachHooked(kUpdate, Behaviour::kUpdateHook,
                  [](Behaviour& b) { Guarded(b, "Update", [&] { b.Update(); }); });
    scheduler_.RunDue();
    // Indexed, with the size read each time, so a service added by one of these calls does not
    // invalidate the loop.
    for (size_t i = 0; i < serviceOrder_.size(); ++i) {
        serviceOrder_[i]->OnFrameLate(Time::deltaTime);
    }
    ForEachHooked(kLateUpdate, Behaviour::kLateUpdateHook,
                  [](Behaviour& b) { Guarded(b, "LateUpdate", [&] { b.LateUpdate(); }); });
    for (size_t i = 0; i < serviceOrder_.size(); ++i) {
        serviceOrder_[i]->OnBeforeRender();
    }
    if (onRender) {
        onRender();
    }
    EndFrame();
}

void Runtime::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Frame(kFixedRealStep);
    }
}

void Runtime::Advance(float realSeconds) {
    // Rounds up to whole frames: 2.5 steps run 3. The small subtraction keeps a quotient such as
    // 3.00001, off only by rounding, from costing a fourth frame.
    Step(static_cast<int>(std::ceil(realSeconds / kFixedRealStep - 1e-4f)));
}

void Runtime::BeginFrame(float realDelta) {
    // A negative, infinite or NaN delta becomes a frame of zero length; the frame still runs and
    // is counted.
    if (!std::isfinite(realDelta) || realDelta < 0.0f) {
        realDelta = 0.0f;
    }
    if (!std::isfinite(Time::timeScale) || Time::timeScale < 0.0f) {
        Time::timeScale = 0.0f;
    }
    // The cap holds for game time and unscaledTime but not for the real-time clock. With a cap of
    // 0.1 and a hitch of 0.5 s at scale 1, game time moves 0.1 and real time 0.5.
    const float capped = std::min(realDelta, Time::maximumDeltaTime);
    ++Time::frameCount;
    Time::unscaledDeltaTime = capped;
    Time::deltaTime = capped * Time::timeScale;
    // Summed in double and then copied to float, so small deltas are not lost once the total is
    // large.
    Time::timeAsDouble += static_cast<double>(Time::deltaTime);
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::unscaledTime += capped;
    Time::realtimeSinceStartupAsDouble += static_cast<double>(realDelta);
    Time::realtimeSinceStartup = static_cast<float>(Time::realtimeSinceStartupAsDouble);
    for (size_t i = 0; i < serviceOrder_.size(); ++i) {
        serviceOrder_[i]->OnFrameBegin();
    }
}

void Runtime::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        // The batch is taken out because Start may enable further components, which append to
        // pendingStart_. The outer loop picks those up, so they start in the same frame.
        std::vector<Ref<Component>> batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (!c) {
                continue;
            }
            // Cleared before the checks, so that a component skipped here because it was disabled
            // can be queued again by RefreshEnabled.
            c->startQueued_ = false;
            if (c->started_ || !c->enableDelivered_) {
                continue;  // re-queued when next enabled
            }
            c->started_ = true;
            Guarded(*c, "Start", [&] { c->Start(); });
            if (auto* b = c->AsBehaviour()) {
                // Joins all three lists whether or not it has use for the hooks; ForEachHooked
                // later drops it from those whose emptyHooks_ bit turns out to be set.
                for (std::vector<Behaviour*>& list : hooked_) {
                    list.push_back(b);
                }
            }
        }
    }
}

void Runtime::RunFixedSteps() {
    // A fixed step of zero or less would divide by zero below and never drain the accumulator.
    const double step = Time::fixedDeltaTime > 0.0f ? static_cast<double>(Time::fixedDeltaTime) : 0.02;
    fixedAccumulator_ += static_cast<double>(Time::deltaTime);
    // Bounds the steps of one frame: a maximum delta of 0.25 and a step of 0.1 give 3 + 1 = 4. A
    // time scale above 1 can ask for more than that.
    const int maxSteps = static_cast<int>(std::ceil(static_cast<double>(Time::maximumDeltaTime) / step)) + 1;
    const float frameDelta = Time::deltaTime;
    // The tolerance runs a step that the accumulator misses only by rounding.
    for (int n = 0; n < maxSteps && fixedAccumulator_ + 1e-7 >= step; ++n) {
        fixedAccumulator_ -= step;
        Time::fixedTime += static_cast<float>(step);
        Time::inFixedTimeStep = true;
        // Code that reads deltaTime during a fixed step sees the step length; the frame's own
        // value is put back after each step.
        Time::deltaTime = static_cast<float>(step);
        ForEachHooked(kFixedUpdate, Behaviour::kFixedUpdateHook,
                      [](Behaviour& b) { Guarded(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
        for (size_t i = 0; i < serviceOrder_.size(); ++i) {
            serviceOrder_[i]->OnFixedStep(static_cast<float>(step));
        }
        Time::inFixedTimeStep = false;
        Time::deltaTime = frameDelta;
    }
    // At most one step is carried over: with a step of 0.02, a remainder of 0.07 becomes 0.02, so
    // a slow frame cannot build up a growing backlog.
    fixedAccumulator_ = std::min(fixedAccumulator_, step);  // drop what the step cap could not run
}

// Calls one hook on the started and enabled behaviours, in the order they started. Null entries
// belong to behaviours that were destroyed or dropped from this list. After the call, a set
// emptyBit drops the behaviour from this hook's list only, by nulling the entry so that the
// indices hold until PurgeDeadObjects compacts it.
template <class F>
void Runtime::ForEachHooked(std::size_t hook, unsigned char emptyBit, F&& call) {
    // Starts only happen outside these loops and removals wait for the end of the frame, so indices
    // are stable; still, read the list each time in case a test steps the runtime re-entrantly.
    std::vector<Behaviour*>& list = hooked_[hook];
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b || !b->enableDelivered_) {
            continue;
        }
        call(*b);
        if (list[i] == b && (b->emptyHooks_ & emptyBit)) {  // still there: not destroyed by the call
            list[i] = nullptr;
            deadBehaviours_ = true;
        }
    }
}

void Runtime::EndFrame() {
    // Due entries are passed on to the normal destroy queue, where no hook runs yet, so the list
    // does not change under this loop. The due time is game time and does not advance at time
    // scale 0.
    for (auto& delayed : delayedDestroys_) {
        if (delayed.due <= Time::timeAsDouble + 1e-6) {
            if (Object* target = delayed.target.get()) {
                if (auto* go = dynamic_cast<GameObject*>(target)) {
                    Destroy(*go);
                } else if (auto* c = dynamic_cast<Component*>(target)) {
                    Destroy(*c);
                }
            }
            delayed.target.reset();
        }
    }
    // Also drops entries whose target was destroyed earlier by other means.
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
    ProcessDestroys();
    // The background load goes first, so when both kinds of load fall in one frame the scene asked
    // for by RequestLoad is the one that remains.
    AdvanceAsyncLoad();
    if (pendingLoad_) {
        // Copied and cleared before loading, so a load requested while the new scene is being
        // built stays pending instead of being wiped.
        const std::string name = *pendingLoad_;
        pendingLoad_.reset();
        LoadNow(name);
    }
}

// [SECTION] Objects and lifecycle

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    // Refers to the object on the heap, so it stays valid when objects_ grows.
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    if (parent) {
        ref.transform().SetParent(parent, false);
    }
    return ref;
}

void Runtime::Destroy(GameObject& object, float delay) {
    // A delayed request does not set destroyQueued_, so an immediate Destroy can still overtake
    // it.
    if (delay > 0.0f) {
        delayedDestroys_.push_back({Ref<Object>(object), Time::timeAsDouble + static_cast<double>(delay)});
        return;
    }
    if (object.destroyQueued_) {
        return;
    }
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void Runtime::Destroy(Component& component, float delay) {
    // Other code here uses transform() without a null test, so an object has to keep its Transform
    // for as long as it exists.
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("a Transform cannot be destroyed; destroy its object instead ('",
                   component.gameObject().name, "')");
        return;
    }
    if (delay > 0.0f) {
        delayedDestroys_.push_back({Ref<Object>(component), Time::timeAsDouble + static_cast<double>(delay)});
        return;
    }
    if (component.destroyQueued_) {
        return;
    }
    component.destroyQueued_ = true;
    destroyQueue_.emplace_back(component);
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root because UnloadScene looks only at roots; the whole tree is kept
    // with it.
    object.transform().root().gameObject().keepOnLoad_ = true;
}

void Runtime::EndBuild() {
    ENGINE_ASSERT(buildDepth_ > 0, "EndBuild without BeginBuild");
    // Builds nest, and only closing the outermost one wakes components.
    if (--buildDepth_ > 0) {
        return;
    }
    // Awake may create more objects; they join the queue and are woken in the next round.
    while (!pendingAwake_.empty()) {
        std::vector<Ref<Component>> batch = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (Ref<Component>& ref : batch) {
            // Components of inactive objects are left unwoken; OnActivityChanged wakes them when
            // the object first becomes active.
            if (Component* c = ref.get(); c && c->gameObject().activeInHierarchy()) {
                Wake(*c);
            }
        }
        // A second pass, so that the awakes of this batch have run before the first OnEnable,
        // which may then rely on its neighbours being set up.
        for (Ref<Component>& ref : batch) {
            if (Component* c = ref.get()) {
                RefreshEnabled(*c);
            }
        }
    }
}

void Runtime::Wake(Component& c) {
    if (c.awoken_) {
        return;
    }
    // Set before the hook, so an Awake that leads back here is not run twice, and one that throws
    // is not retried.
    c.awoken_ = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
}

void Runtime::OnComponentAttached(Component& component) {
    // While a build is open, waking waits until it closes, so Awake can find objects that are
    // created later in the same build.
    if (buildDepth_ > 0) {
        pendingAwake_.emplace_back(component);
        return;
    }
    if (component.gameObject().activeInHierarchy()) {
        Wake(component);
        RefreshEnabled(component);
    }
}

void Runtime::OnActivityChanged(GameObject& object) {
    const bool active = object.activeInHierarchy();
    // Index loop: hooks may add components to this object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (active && buildDepth_ == 0) {
            Wake(c);
        }
        if (active && buildDepth_ > 0 && !c.awoken_) {
            continue;  // woken when the build closes
        }
        RefreshEnabled(c);
        // Deactivating the object also ends its routines. Disabling just the component leaves them
        // running, since RefreshEnabled does not touch the scheduler.
        if (!active) {
            if (auto* b = c.AsBehaviour()) {
                scheduler_.StopRoutine(*b, 0);
            }
        }
    }
}

void Runtime::RefreshEnabled(Component& c) {
    // Compared with what was last delivered, so OnEnable and OnDisable alternate. Disabling a
    // component whose object is already inactive sends nothing.
    const bool want = c.enabled_ && c.awoken_ && c.gameObject().activeInHierarchy();
    if (want == c.enableDelivered_) {
        return;
    }
    // Updated before the hook, so a nested call caused by the hook compares against the new state.
    c.enableDelivered_ = want;
    if (want) {
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
        // startQueued_ prevents a second entry when a component is switched off and on again
        // before its Start.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.emplace_back(c);
        }
    } else {
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Runtime::ProcessDestroys() {
    // OnDestroy may request more destroys; they are handled in the same end of frame.
    while (!destroyQueue_.empty()) {
        // Taken out of the member because hooks may push to destroyQueue_, and growing a vector
        // while looping over it is invalid.
        std::vector<Ref<Object>> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (Ref<Object>& ref : batch) {
            Object* target = ref.get();
            if (!target) {
                continue;
            }
            if (auto* go = dynamic_cast<GameObject*>(target)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                DestroyNow(*c);
            }
        }
    }
    PurgeDeadObjects();
}

void Runtime::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    // Parents come before their children, which is also the order in which DestroyNow sends the
    // hooks.
    out.push_back(&root);
    for (Transform* child : root.transform().children()) {
        CollectSubtree(child->gameObject(), out);
    }
}

// Works in two passes over the subtree: OnDisable goes to all enabled components before the first
// OnDestroy. The hierarchy is still linked during both, so the hooks can reach parents and
// children.
void Runtime::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        // From here on an immediate Destroy of this object is ignored, as its destruction is
        // already under way.
        go->destroyQueued_ = true;
        go->dead_ = true;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.enableDelivered_) {
                c.enableDelivered_ = false;
                Guarded(c, "OnDisable", [&] { c.OnDisable(); });
            }
        }
    }
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            // OnDestroy pairs with Awake, so a component that was never woken does not receive it.
            if (c.awoken_) {
                Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
            }
            ForgetComponent(c);
        }
    }
    object.transform().DetachFromParent();
    // The dead objects are deleted one after another, so no transform may keep pointers to
    // children that could go before it.
    for (GameObject* go : subtree) {
        go->transform_->children_.clear();
    }
    // The objects are deleted by PurgeDeadObjects, after every OnDestroy of this end of frame.
    deadObjects_ = true;
}

void Runtime::DestroyNow(Component& c) {
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    if (c.awoken_) {
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    ForgetComponent(c);
    // Fetched while c is alive: unlike a game object, a component is deleted at once, by the erase
    // below.
    GameObject& owner = c.gameObject();
    std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    owner.componentsRevision_ = GameObject::NextRevision();
}

void Runtime::ForgetComponent(Component& c) {
    if (auto* b = c.AsBehaviour()) {
        scheduler_.Forget(*b);
        // The entry is nulled instead of erased, because ForEachHooked may be in the middle of the
        // list. Each list holds a behaviour at most once, as it is added only when it starts, so
        // the first match is enough.
        for (std::vector<Behaviour*>& list : hooked_) {
            auto it = std::find(list.begin(), list.end(), b);
            if (it != list.end()) {
                *it = nullptr;
                deadBehaviours_ = true;
            }
        }
    }
}

void Runtime::PurgeDeadObjects() {
    // Compacting moves entries to new indices, which is why it is put off from the hook loops to
    // this point.
    if (deadBehaviours_) {
        for (std::vector<Behaviour*>& list : hooked_) {
            std::erase(list, nullptr);
        }
        deadBehaviours_ = false;
    }
    if (!deadObjects_) {
        return;
    }
    deadObjects_ = false;
    // Move the dead out first so their destructors run with objects_ in a consistent state.
    std::vector<std::unique_ptr<GameObject>> dead;
    // The stable partition keeps the survivors in creation order.
    auto keep = std::stable_partition(objects_.begin(), objects_.end(),
                                      [](const std::unique_ptr<GameObject>& o) { return !o->dead_; });
    std::move(keep, objects_.end(), std::back_inserter(dead));
    objects_.erase(keep, objects_.end());
    dead.clear();
}

// [SECTION] Scenes

void Runtime::RequestLoad(const std::string& name) {
    if (!SceneManager::IsRegistered(name)) {
        Log::Error("LoadScene: no scene named '", name, "'");
        return;
    }
    // Only noted here and carried out by EndFrame, so the caller's objects live through the rest
    // of the frame. A later request replaces an earlier one.
    pendingLoad_ = name;
}

std::shared_ptr<AsyncOperation> Runtime::RequestLoadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>(name);
    // For an unknown name the caller still gets an operation, but it is not made pending, so
    // AdvanceAsyncLoad does not move it.
    if (!SceneManager::IsRegistered(name)) {
        Log::Error("LoadSceneAsync: no scene named '", name, "'");
        return op;
    }
    pendingAsync_ = op;
    return op;
}

void Runtime::AdvanceAsyncLoad() {
    if (!pendingAsync_) {
        return;
    }
    AsyncOperation& op = *pendingAsync_;
    // Adds 0.9 / 6 = 0.15 per frame and then holds at 0.9 until allowSceneActivation is set. The
    // tolerance below covers rounding in the sum.
    op.progress_ = std::min(0.9f, op.progress_ + 0.9f / kAsyncLoadFrames);
    if (op.progress_ >= 0.9f - 1e-6f && op.allowSceneActivation) {
        // Moved out first, so a background load requested during LoadNow is kept, and the
        // operation stays alive until it is marked done.
        auto done = std::move(pendingAsync_);
        LoadNow(done->sceneName());
        done->progress_ = 1.0f;
        done->isDone_ = true;
    }
}

void Runtime::UnloadScene() {
    std::vector<GameObject*> roots;
    for (auto& object : objects_) {
        // Objects already marked dead have had their hooks and only wait for deletion.
        if (!object->transform().parent() && !object->keepOnLoad_ && !object->dead_) {
            roots.push_back(object.get());
        }
    }
    for (GameObject* root : roots) {
        DestroyNow(*root);
    }
    // Carries out destroys requested by the hooks above and deletes the dead, so the old objects
    // are gone before the next scene is built.
    ProcessDestroys();
    pendingAwake_.clear();
    // Has to follow the deletion, which is what makes these targets read null. Delays set on
    // objects that are kept across the load stay in force.
    delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                          [](const DelayedDestroy& d) { return !d.target; }),
                           delayedDestroys_.end());
    for (size_t i = 0; i < serviceOrder_.size(); ++i) {
        serviceOrder_[i]->OnSceneUnloaded();
    }
}

bool Runtime::LoadNow(const std::string& name) {
    // Looked up before unloading, so an unknown name leaves the present scene untouched.
    const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
    if (!builder) {
        Log::Error("LoadScene: no scene named '", name, "'");
        return false;
    }
    UnloadScene();
    activeScene_ = name;
    ++sceneLoadCount_;
    eventLog_->Write("scene_load", {{"scene", name}});
    BeginBuild();
    try {
        (*builder)();
    } catch (const std::exception& e) {
        // A builder that throws still reaches EndBuild, which keeps buildDepth_ balanced and wakes
        // the objects made so far.
        Log::Error("scene '", name, "' builder threw: ", e.what());
    }
    EndBuild();
    // Starts are run as part of the load, so the scene is already started when its first frame
    // begins.
    RunPendingStarts();
    return true;
}

}  // namespace engine
