#pragma once
// Class-wide (static) game state must start from the program's initial values in every new runtime.
// Each class with such state registers a reset once, at static-initialisation time:
//
//   static engine::StaticReset resetTransData([] { TransData::isGameOver = false; ... });
//
// Every Runtime constructor runs all registered resets. Scene loads do not.

#include <functional>

namespace engine {

class StaticReset {
  public:
    using Fn = std::function<void()>;
    explicit StaticReset(Fn reset);
    static void RunAll();
    static int Count();
};

}  // namespace engine
