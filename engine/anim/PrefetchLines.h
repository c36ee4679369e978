#pragma once
// PrefetchLines: asks for every cache line of an object from memory ahead of its use. The posing and
// the animators walk hundreds of bodies whose objects lie far apart; asking for the next body's while
// the current one is worked on keeps the walk from waiting on each load in turn.

#include <cstddef>

namespace engine {

template <class T>
void PrefetchLines(const T* object) {
    const char* bytes = reinterpret_cast<const char*>(object);
    for (std::size_t at = 0; at < sizeof(T); at += 64) {
        __builtin_prefetch(bytes + at);
    }
    __builtin_prefetch(bytes + sizeof(T) - 1);
}

}  // namespace engine
