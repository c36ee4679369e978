#pragma once
// ObjectArena: the memory of game objects and components. Blocks are cut in creation order from large
// chunks that the system is asked to back with huge pages, so what is built together (a figure's
// fifty-odd transforms) lies together, and the frame's walks over thousands of figures touch few
// pages. Transforms have a pool of their own: most walks (posing, change marks, world values, the
// physics sync) read nothing else. A freed block goes on a list of its size for the next object of
// that size; chunks are never given back.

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

}  // namespace engine
