/*
 * Makes the service's input state and, given a data folder, its database the current ones for the
 * facades, and withdraws them on destruction.
 */
#include "engine/platform/PlatformService.h"

namespace engine {

PlatformService::PlatformService(Runtime& runtime) {
    InputState::SetCurrent(&input_);
    if (!runtime.def().dataDir.empty()) {
        database_ = std::make_unique<SaveDatabase>(runtime.def().dataDir);
        SaveDatabase::SetCurrent(database_.get());
    }
}

PlatformService::~PlatformService() {
    // A later service may have put its own state in place; that one must stay current.
    if (InputState::Current() == &input_) {
        InputState::SetCurrent(nullptr);
    }
    if (database_ && SaveDatabase::Current() == database_.get()) {
        SaveDatabase::SetCurrent(nullptr);
    }
}

}  // namespace engine
