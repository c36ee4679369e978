#pragma once
// Component: a piece of behaviour or data attached to a GameObject, with the lifecycle the runtime
// drives. Awake once when the object is first active; OnEnable/OnDisable as the component and its
// object switch on and off; Start once before the first update; OnDestroy when it goes away (only if
// it had woken). Subclasses override the hooks they need; Behaviour adds the per-frame hooks.

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class Inspector;
class Runtime;

class Component : public Object {
  public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    /// Kept in the component: systems that walk thousands of components a step reach the pose
    /// without a trip through the object.
    Transform& transform() const { return *transform_; }
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// The user switch; the hooks see it together with the object's activity.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, awake, and the object active in the hierarchy.
    bool isActiveAndEnabled() const { return enableDelivered_; }

    /// Adds the fields this component shows in scene dumps. Default: none.
    virtual void Inspect(Inspector& out) const;
    /// Type name shown in dumps and logs (the class name without namespace).
    std::string TypeName() const;
    /// This component as a Behaviour, or null: a cheap test for the hot paths that hand events to
    /// behaviours (physics callbacks run it for every pair in every step).
    virtual Behaviour* AsBehaviour() { return nullptr; }

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Runtime;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool startQueued_ = false;
    bool started_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
