#pragma once
// Base of everything a Ref<T> can point at (game objects and components).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "engine/core/ObjectArena.h"

namespace engine {

class Object {
  public:
    Object() : cell_(std::allocate_shared<Object*>(ObjectArenaAllocator<Object*>(), this)) {}
    virtual ~Object() {
        *cell_ = nullptr;
        ++deleted_;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects and components live in the object arena, in the order they are made.
    static void* operator new(std::size_t size) {
        return ObjectArena::Allocate(size, ObjectArena::Pool::Objects);
    }
    static void operator delete(void* block, std::size_t size) {
        ObjectArena::Free(block, size, ObjectArena::Pool::Objects);
    }
    // A type aligned beyond the arena's blocks goes to the global heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        if (static_cast<std::size_t>(alignment) > ObjectArena::kAlignment) {
            return ::operator new(size, alignment);
        }
        return operator new(size);
    }
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) {
        if (static_cast<std::size_t>(alignment) > ObjectArena::kAlignment) {
            ::operator delete(block, size, alignment);
        } else {
            operator delete(block, size);
        }
    }

    /// The shared cell that reads this object's address until it is deleted, then null.
    const std::shared_ptr<Object*>& LifeCell() const { return cell_; }
    /// Counts the objects deleted so far: a holder of plain pointers that reads the same count as
    /// before knows that every one of them still lives, without a look through its refs.
    static std::uint64_t deletedCount() { return deleted_; }

  private:
    std::shared_ptr<Object*> cell_;
    static inline std::uint64_t deleted_ = 0;
};

}  // namespace engine
