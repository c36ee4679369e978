/*
 * Reports broken set-up by building a message from the component's type and its object's path in
 * the hierarchy. The component overload and CheckRequired both end in the plain ProgrammerError,
 * where the build type decides between aborting and logging.
 */
#include "engine/core/ProgrammerError.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        path = t->gameObject().name + "/" + path;
    }
    return path;
}

void ProgrammerError(std::string_view message) {
#ifndef NDEBUG
    // Bypasses Log, so the message appears even when SetStderr(false) is in force.
    std::fprintf(stderr, "programmer error: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
#else
    Log::Error("programmer error: ", message);
#endif
}

void ProgrammerError(const Component& owner, std::string_view message) {
    ProgrammerError(owner.TypeName() + " on '" + PathOf(owner.gameObject()) + "': " + std::string(message));
}

bool CheckRequired(const Component& owner, bool allSet, std::string_view what) {
    if (!allSet) {
        ProgrammerError(owner, "lacks " + std::string(what));
    }
    // False gets back to the caller only in builds with NDEBUG; otherwise the report has already
    // aborted.
    return allSet;
}

}  // namespace engine
