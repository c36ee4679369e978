#pragma once
// Start-up shared by the desktop game and the headless runner.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"

namespace app {

struct AppConfig {
    std::filesystem::path dataDir;        // empty: DefaultDataDir()
    std::optional<std::string> language;  // "en", "ja" or "es"; empty: the system's
    std::uint32_t seed = 1;
    bool development = false;
};

/// $XDG_DATA_HOME/brakvale, else ~/.local/share/brakvale, else ./brakvale-data.
std::filesystem::path DefaultDataDir();
/// True for "en", "ja" and "es".
bool IsLanguageCode(const std::string& code);

/// Registers the content, applies the language, makes the runtime with its data folder (created if
/// missing) and starts the platform service (store and input).
std::unique_ptr<engine::Runtime> MakeRuntime(const AppConfig& config);

}  // namespace app
