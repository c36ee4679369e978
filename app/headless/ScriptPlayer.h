#pragma once
// Applies a parsed script to the running scene, frame by frame.

#include <string>
#include <vector>

#include "Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace headless {

class ScriptPlayer {
  public:
    ScriptPlayer(std::vector<ScriptCommand> commands, std::string fileName)
        : commands_(std::move(commands)), fileName_(std::move(fileName)) {}

    /// Applies every command due before the coming frame. Returns an error ("FILE:LINE: ...") for a
    /// command that cannot be applied to the scene, empty otherwise.
    std::string BeforeFrame();
    /// Counts down the current wait and finishes taps begun before this frame.
    void AfterFrame();
    /// Every command applied and no wait left.
    bool finished() const { return next_ >= commands_.size() && waitFrames_ == 0 && taps_.empty(); }

  private:
    std::string Apply(const ScriptCommand& cmd);

    std::vector<ScriptCommand> commands_;
    std::string fileName_;
    size_t next_ = 0;
    long waitFrames_ = 0;
    std::vector<engine::Ref<engine::GameObject>> taps_;
};

}  // namespace headless
