/*
 * Chooses the data folder, checks language codes and builds the engine runtime from an AppConfig.
 * MakeRuntime keeps a fixed order: content and language first, then the definition with its data
 * folder, then the runtime, whose platform service is requested before the caller receives it. The
 * caller owns the result.
 */
#include "app/common/AppSetup.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformService.h"
#include "game/content/Content.h"

namespace app {

std::filesystem::path DefaultDataDir() {
    // A variable set to the empty string counts as unset; otherwise the folder would turn into a
    // path relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "brakvale";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "brakvale";
    }
    return "brakvale-data";
}

bool IsLanguageCode(const std::string& code) {
    return code == "en" || code == "ja" || code == "es";
}

std::unique_ptr<engine::Runtime> MakeRuntime(const AppConfig& config) {
    game::RegisterContent();
    using Language = engine::Device::Language;
    if (config.language) {
        const std::string& code = *config.language;
        // A code other than ja or es ends up as English, so wrong codes have to be caught earlier,
        // with IsLanguageCode.
        engine::Device::SetSystemLanguage(code == "ja"   ? Language::Japanese
                                          : code == "es" ? Language::Spanish
                                                         : Language::English);
    }
    engine::RuntimeDef def = engine::DefaultRuntimeDef();
    def.dataDir = config.dataDir.empty() ? DefaultDataDir() : config.dataDir;
    def.seed = config.seed;
    def.development = config.development;
    std::error_code ec;
    // The error_code overload does not throw: a failure is logged and start-up goes on. A folder
    // that already exists is no error.
    std::filesystem::create_directories(def.dataDir, ec);
    if (ec) {
        engine::Log::Error("cannot create the data folder '", def.dataDir.string(), "': ", ec.message());
    }
    auto runtime = std::make_unique<engine::Runtime>(def);
    runtime->Get<engine::PlatformService>();
    return runtime;
}

}  // namespace app
