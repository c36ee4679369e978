#pragma once
// A runtime with a progress store in `dataDir` (created if missing) and the platform service started,
// as the executables make one.

#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformService.h"

namespace testing_support {

inline std::unique_ptr<engine::Runtime> MakeStoreRuntime(const std::filesystem::path& dataDir) {
    engine::RuntimeDef def = engine::DefaultRuntimeDef();
    def.dataDir = dataDir;
    auto runtime = std::make_unique<engine::Runtime>(def);
    runtime->Get<engine::PlatformService>();
    return runtime;
}

}  // namespace testing_support
