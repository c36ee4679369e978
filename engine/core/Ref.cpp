/*
 * Reports use of a null reference as a programmer error, with a readable type name and whether the
 * object was destroyed or never set.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "engine/core/ProgrammerError.h"

namespace engine::detail {

namespace {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    // The demangler allocates with malloc; free accepts its null on failure.
    std::free(name);
    return out;
}

}  // namespace

void NullRefUsed(const std::type_info& type, bool wasSet) {
    ProgrammerError("Ref<" + Demangle(type) + "> used while null (" +
                    (wasSet ? "its object was destroyed" : "it was never set") + ")");
}

}  // namespace engine::detail
