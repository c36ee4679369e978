#include "engine/core/ObjectArena.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ARENA_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ARENA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ARENA_POISON(p, n) ((void)(p), (void)(n))
#define ARENA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

// One huge page on x86-64; the chunk is aligned to its size so the system can back it with one.
constexpr std::size_t kChunkBytes = std::size_t{2} << 20;
constexpr std::size_t kSizeClasses = ObjectArena::kLargestBlock / ObjectArena::kAlignment + 1;

struct FreeBlock {
    FreeBlock* next;
};

struct PoolState {
    std::byte* next = nullptr;  // the uncut rest of the current chunk
    std::byte* end = nullptr;
    std::array<FreeBlock*, kSizeClasses> freed{};
};

struct ArenaState {
    std::mutex lock;
    std::array<PoolState, 2> pools;
    // Kept so leak checkers, which scan heap blocks they can reach, see the objects' own allocations.
    std::vector<void*> chunks;
};

ArenaState& State() {
    static ArenaState* state = new ArenaState;  // never destroyed: objects may outlive static teardown
    return *state;
}

std::size_t Rounded(std::size_t size) {
    return (size + ObjectArena::kAlignment - 1) / ObjectArena::kAlignment * ObjectArena::kAlignment;
}

std::byte* NewChunk(ArenaState& state) {
    void* chunk = std::aligned_alloc(kChunkBytes, kChunkBytes);
    if (!chunk) {
        throw std::bad_alloc();
    }
#if defined(__linux__)
    madvise(chunk, kChunkBytes, MADV_HUGEPAGE);  // a hint: without huge pages the chunk still works
#endif
    state.chunks.push_back(chunk);
    ARENA_POISON(chunk, kChunkBytes);
    return static_cast<std::byte*>(chunk);
}

}  // namespace

void* ObjectArena::Allocate(std::size_t size, Pool pool) {
    const std::size_t bytes = Rounded(size == 0 ? 1 : size);
    if (bytes > kLargestBlock) {
        return ::operator new(size);
    }
    ArenaState& state = State();
    std::lock_guard<std::mutex> hold(state.lock);
    PoolState& p = state.pools[static_cast<std::size_t>(pool)];
    FreeBlock*& freed = p.freed[bytes / kAlignment];
    if (freed) {
        FreeBlock* block = freed;
        ARENA_UNPOISON(block, bytes);
        freed = block->next;
        return block;
    }
    if (static_cast<std::size_t>(p.end - p.next) < bytes) {
        p.next = NewChunk(state);
        p.end = p.next + kChunkBytes;
    }
    std::byte* block = p.next;
    p.next += bytes;
    ARENA_UNPOISON(block, bytes);
    return block;
}

void ObjectArena::Free(void* block, std::size_t size, Pool pool) {
    if (!block) {
        return;
    }
    const std::size_t bytes = Rounded(size == 0 ? 1 : size);
    if (bytes > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    ArenaState& state = State();
    std::lock_guard<std::mutex> hold(state.lock);
    FreeBlock*& freed = state.pools[static_cast<std::size_t>(pool)].freed[bytes / kAlignment];
    auto* node = static_cast<FreeBlock*>(block);
    node->next = freed;
    freed = node;
    ARENA_POISON(block, bytes);
}

}  // namespace engine
