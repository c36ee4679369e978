#pragma once
// AsyncOperation: a scene load in the background. Progress rises to 0.9 over a few frames; the
// switch happens at the end of the first frame in which it is ready and allowSceneActivation is true.

#include <string>

namespace engine {

class AsyncOperation {
  public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    /// Hold the switch by setting this false; release it by setting it true.
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    const std::string& sceneName() const { return sceneName_; }

  private:
    friend class Runtime;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool isDone_ = false;
};

}  // namespace engine
