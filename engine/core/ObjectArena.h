#pragma once
// ObjectArena: the memory of game objects and components. Blocks are cut in creation order from large
// chunks that the system is asked to back with huge pages, so what is built together (a figure's
// fifty-odd transforms) lies together, and the frame's walks over thousands of figures touch few
// pages. Transforms have a pool of their own: most walks (posing, change marks, world values, the
// physics sync) read nothing else. The other objects share a pool with their life cells (what their
// Refs read), each cell cut as its object is made. A freed block goes on a list of its size for the
// next object of that size; chunks are never given back.

#include <cstddef>

namespace engine {

class ObjectArena {
  public:
    enum class Pool { Transforms, Objects };

    /// A block of `size` bytes aligned to 16 (blocks over kLargestBlock come from the global heap).
    static void* Allocate(std::size_t size, Pool pool);
    /// Gives back a block from Allocate with the same size and pool.
    static void Free(void* block, std::size_t size, Pool pool);

    static constexpr std::size_t kAlignment = 16;
    static constexpr std::size_t kLargestBlock = 1024;
};

/// An allocator of the arena's object pool, for what belongs with an object (its life cell).
template <class T>
struct ObjectArenaAllocator {
    using value_type = T;
    ObjectArenaAllocator() = default;
    template <class U>
    ObjectArenaAllocator(const ObjectArenaAllocator<U>& /*other*/) {}
    T* allocate(std::size_t n) {
        return static_cast<T*>(ObjectArena::Allocate(n * sizeof(T), ObjectArena::Pool::Objects));
    }
    void deallocate(T* block, std::size_t n) {
        ObjectArena::Free(block, n * sizeof(T), ObjectArena::Pool::Objects);
    }
    friend bool operator==(const ObjectArenaAllocator&, const ObjectArenaAllocator&) { return true; }
};

}  // namespace engine
