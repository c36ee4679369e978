/*
 * Holds a scene object's components and works out whether it is active, telling the runtime when
 * either changes. An object is active in the hierarchy only if its own switch and its parent's
 * result are both on, so SetActive recomputes that value and passes a change down the tree.
 * Searches by name or tag walk the runtime's objects and skip inactive ones.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    // The Transform is wired by hand, without Attach, so the runtime is not notified of it. Being
    // pushed first makes it components_[0], which the destructor relies on.
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->gameObject_ = this;
    transform->transform_ = transform.get();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go in reverse order, the Transform last, so a component's destructor still sees it.
    while (components_.size() > 1) {
        components_.pop_back();
    }
    components_.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Runtime::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    for (auto& object : Runtime::Current().objects()) {
        if (object->activeInHierarchy() && object->name == name) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& object : Runtime::Current().objects()) {
        if (object->activeInHierarchy() && object->tag_ == tag) {
            out.push_back(object.get());
        }
    }
    return out;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("object '", name, "': layer ", layer, " is outside 0..31");
        return;
    }
    if (layer_ == layer) {
        return;
    }
    layer_ = layer;
    // The counter is shared by all objects and moves only on a real change, since equal layers
    // returned above.
    ++layerChanges_;
    transform().NoteWatchedChange();  // the physics world refilters the object's pairs
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = transform_->parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Children depend on this object only through activeInHierarchy_, so an unchanged result ends
    // the walk. For example, switching on a child of an inactive parent leaves it false and nobody
    // is notified.
    if (now == activeInHierarchy_) {
        return;
    }
    // Stored before the callback and the recursion, because each child reads its parent's value to
    // compute its own.
    activeInHierarchy_ = now;
    Runtime::Current().OnActivityChanged(*this);
    // Copy: a callback may reparent children.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) {
        child->gameObject().RefreshActiveInHierarchy();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    ENGINE_ASSERT(component->gameObject_ == nullptr, "component attached twice");
    component->gameObject_ = this;
    component->transform_ = transform_;
    // Taken before the move, which leaves the component pointer null.
    Component& ref = *component;
    components_.push_back(std::move(component));
    // The revision changes before the runtime is told, so a cache checked during that call already
    // sees a new number.
    componentsRevision_ = NextRevision();
    Runtime::Current().OnComponentAttached(ref);
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    out.reserve(transform_->children().size());
    for (Transform* child : transform_->children()) {
        out.push_back(&child->gameObject());
    }
    return out;
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent ? &parent->gameObject() : nullptr;
}

Behaviour* GameObject::AsBehaviourOf(Component* c) {
    return c->AsBehaviour();
}

int GameObject::SendMessage(std::string_view message, std::string_view argument) {
    int handled = 0;
    // Index loop: a handler may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (auto* behaviour = components_[i]->AsBehaviour()) {
            if (behaviour->ReceiveMessage(message, argument)) {
                ++handled;
            }
        }
    }
    return handled;
}

}  // namespace engine
