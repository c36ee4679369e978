#pragma once
// Programmer-error checks. They stay on in every build: a broken invariant stops the program with a
// message naming the condition and place. Bad data is never asserted on; it is reported and refused.

#include <cstdio>
#include <cstdlib>

#define ENGINE_ASSERT(cond, msg)                                                                        \
    do {                                                                                                \
        if (!(cond)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__, #cond, msg); \
            std::abort();                                                                               \
        }                                                                                               \
    } while (false)
