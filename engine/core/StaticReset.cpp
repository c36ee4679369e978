/*
 * Keeps the registered reset functions and runs them in registration order.
 */
#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {

namespace {
std::vector<StaticReset::Fn>& Resets() {
    // Built on the first call, so it exists before any static initialiser pushes to it.
    static std::vector<StaticReset::Fn> resets;
    return resets;
}
}  // namespace

StaticReset::StaticReset(Fn reset) {
    Resets().push_back(std::move(reset));
}

void StaticReset::RunAll() {
    for (auto& reset : Resets()) {
        reset();
    }
}

int StaticReset::Count() {
    return static_cast<int>(Resets().size());
}

}  // namespace engine
