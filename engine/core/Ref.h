#pragma once
// Ref<T>: a handle to a game object or component that reads null once the object is destroyed
// (at the end of the frame in which Destroy was called). Store Refs in fields, never raw pointers.
//
// Test a Ref (`if (ref)`, `ref.get()`) where null is a legitimate state ("if it still exists"). Going
// through `->` or `*` says the object must be there: on a null Ref that is a programmer error, which
// stops a debug build with a message and logs an error naming the referenced type in a release build.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
/// Reports the use of a null Ref of `type` through -> or * (see the file comment).
void NullRefUsed(const std::type_info& type, bool wasSet);
}  // namespace detail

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
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    void reset() { cell_.reset(); }

  private:
    T* Checked() const {
        T* object = get();
        if (!object) {
            detail::NullRefUsed(typeid(T), cell_ != nullptr);
        }
        return object;
    }
    static const Object* ToObject(const T* object) { return object; }
    static T* Downcast(Object* object) { return static_cast<T*>(object); }

    std::shared_ptr<Object*> cell_;
};

}  // namespace engine
