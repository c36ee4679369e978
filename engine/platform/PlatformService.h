#pragma once
// PlatformService: the runtime's platform pieces. It owns the input state (latched at the start of
// every frame) and, when the runtime has a data folder, the progress database, and makes both
// current for the Input, PlayerPrefs and SaveStore facades. Executables and game test fixtures get
// it once after making the runtime: `runtime.Get<PlatformService>()`.

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"
#include "engine/platform/InputState.h"
#include "engine/platform/SaveDatabase.h"

namespace engine {

class PlatformService : public RuntimeService {
  public:
    explicit PlatformService(Runtime& runtime);
    ~PlatformService() override;

    int Order() const override { return -100; }  // input is latched before anything reads it
    void OnFrameBegin() override { input_.Latch(); }

    InputState& input() { return input_; }
    /// Null when the runtime has no data folder.
    SaveDatabase* database() { return database_.get(); }

  private:
    InputState input_;
    std::unique_ptr<SaveDatabase> database_;
};

}  // namespace engine
