#pragma once
// Developer log: levelled lines to stderr and to any number of sinks (tests capture them).
// Game code logs for developers only; nothing here is shown to the player.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

class Log {
  public:
    enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3 };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Debug(const Args&... args) {
        Write(Level::Debug, Join(args...));
    }
    template <class... Args>
    static void Info(const Args&... args) {
        Write(Level::Info, Join(args...));
    }
    template <class... Args>
    static void Warning(const Args&... args) {
        Write(Level::Warning, Join(args...));
    }
    template <class... Args>
    static void Error(const Args&... args) {
        Write(Level::Error, Join(args...));
    }

    static void Write(Level level, std::string_view text);

    /// Lines below this level are dropped (default Info; BRAKVALE_LOG=debug|info|warning|error).
    static void SetMinLevel(Level level);
    static Level MinLevel();
    /// Whether lines also go to stderr (default on).
    static void SetStderr(bool on);
    /// Adds a sink; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Number of Error lines written since start-up (or the last ResetCounts).
    static int ErrorCount();
    static void ResetCounts();

  private:
    template <class... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

}  // namespace engine
