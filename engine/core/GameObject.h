#pragma once
// GameObject: a named, tagged, layered node of the scene with a Transform and components.
// Objects are owned by the runtime (the active scene, or the kept set after DontDestroyOnLoad);
// create them with GameObject::Create or Instantiate, remove them with Destroy.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Component;
class Transform;

class GameObject final : public Object {
  public:
    ~GameObject() override;

    /// Creates an active object in the runtime's scene, under `parent` (local values zero).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// The first active object with this name, searching the whole runtime; null when none.
    static GameObject* Find(std::string_view name);
    /// Every active object with this tag.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    std::string name;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    /// Layer 0..31 (see Layers for names).
    int layer() const { return layer_; }
    void SetLayer(int layer);
    /// Counts the layer changes of every object: a mirror that reads the same count as before knows
    /// that no object changed its layer in between, without reading one.
    static std::uint64_t layerChanges() { return layerChanges_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off; children follow through activeInHierarchy. Components hear
    /// OnEnable/OnDisable (and Awake on first activation) at once.
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }

    /// Adds a component. Outside an object build (scene builder, template) it wakes at once when the
    /// object is active; inside one it wakes when the build completes, after the builder set its fields.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = As<T>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = As<T>(c.get())) {
                out.push_back(t);
            }
        }
        return out;
    }
    /// Depth-first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object, then each ancestor.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Changes whenever a component is added or removed; unique across all objects of the program, so
    /// a cache keyed by it never mistakes a new object for an old one at the same address.
    std::uint64_t componentsRevision() const { return componentsRevision_; }
    /// The last revision given out to any object: no object's components changed since a moment
    /// this was the same.
    static std::uint64_t LatestRevision() { return lastRevision_; }

    /// Calls the named message handler on each behaviour of this object.
    /// Returns the number of handlers called.
    int SendMessage(std::string_view name, std::string_view argument = {});

    /// True once Destroy has been requested for this object (it still exists until the frame ends).
    bool destroyQueued() const { return destroyQueued_; }

  private:
    friend class Runtime;
    friend class Transform;
    explicit GameObject(std::string objectName);

    // Behaviours are asked for on every physics event: answer that without a dynamic_cast.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_same_v<T, Behaviour>) {
            return AsBehaviourOf(c);
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    static Behaviour* AsBehaviourOf(Component* c);

    void Attach(std::unique_ptr<Component> component);
    std::vector<GameObject*> ChildObjects() const;
    GameObject* ParentObject() const;
    void RefreshActiveInHierarchy();

    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline std::uint64_t layerChanges_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keepOnLoad_ = false;
    bool destroyQueued_ = false;
    bool dead_ = false;               // destroyed; deleted at the end of the frame
    Transform* transform_ = nullptr;  // also components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsRevision_ = NextRevision();
    static inline std::uint64_t lastRevision_ = 0;
    static std::uint64_t NextRevision() { return ++lastRevision_; }
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (auto* t = GetComponent<T>()) {
        return t;
    }
    for (GameObject* child : ChildObjects()) {
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) {
        return out;
    }
    for (T* t : GetComponents<T>()) {
        out.push_back(t);
    }
    for (GameObject* child : ChildObjects()) {
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (auto* c = o->GetComponent<T>()) {
            return c;
        }
    }
    return nullptr;
}

}  // namespace engine
