#pragma once
// A game runtime as the real program starts one: the content registered, a fresh data folder, the
// platform service (store and input). The folder is removed when the object goes.

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "game/content/Content.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"

namespace testing_support {

class GameRuntime {
  public:
    explicit GameRuntime(const std::string& folderPrefix) : folder_(folderPrefix) {
        game::RegisterContent();
        runtime_ = MakeStoreRuntime(folder_.path());
    }
    engine::Runtime& runtime() { return *runtime_; }

  private:
    TempDir folder_;  // declared first: it outlives the runtime that writes into it
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
