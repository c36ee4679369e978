#pragma once
// Ref<T>: a handle to a game object or component that reads null once the object is destroyed
// (at the end of the frame in which Destroy was called). Store Refs in fields, never raw pointers.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : cell_(object ? ToObject(object)->LifeCell() : nullptr) {}
    Ref(T& object) : cell_(ToObject(&object)->LifeCell()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The object, or null when it was never set or has been destroyed.
    T* get() const { return cell_ && *cell_ ? static_cast<T*>(Downcast(*cell_)) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    void reset() { cell_.reset(); }

  private:
    static const Object* ToObject(const T* object) { return object; }
    static T* Downcast(Object* object) { return static_cast<T*>(object); }

    std::shared_ptr<Object*> cell_;
};

}  // namespace engine
