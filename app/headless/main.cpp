// brakvale-headless: runs a scene without a window, for tests, bots and measurements.

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Options.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "app/common/AppSetup.h"
#include "engine/core/EventLog.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/content/Content.h"

namespace {

enum ExitCode { kOk = 0, kRunError = 1, kBadArguments = 2, kBadScript = 3, kUnknownScene = 4 };

int Fail(int code, const std::string& message) {
    std::cerr << "brakvale-headless: " << message << "\n";
    return code;
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

std::string KnownScenes() {
    std::string names;
    for (const auto& name : engine::SceneManager::Names()) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

long FrameBudget(const headless::HeadlessOptions& o) {
    if (o.frames) {
        return *o.frames;
    }
    if (o.seconds) {
        return std::lround(static_cast<double>(*o.seconds) * 60.0);
    }
    return -1;  // run the script to its end
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = headless::ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        return Fail(kBadArguments, parsed.error + "\n" + headless::Usage());
    }
    const auto& o = parsed.options;
    if (o.help) {
        std::cout << headless::Usage();
        return kOk;
    }
    game::RegisterContent();
    if (o.listScenes) {
        for (const auto& name : engine::SceneManager::Names()) {
            std::cout << name << "\n";
        }
        return kOk;
    }
    if (!engine::SceneManager::IsRegistered(o.scene)) {
        return Fail(kUnknownScene, "unknown scene '" + o.scene + "' (known: " + KnownScenes() + ")");
    }
    std::vector<headless::ScriptCommand> commands;
    if (!o.script.empty()) {
        std::string text;
        if (!ReadFile(o.script, text)) {
            return Fail(kBadScript, "cannot read script '" + o.script.string() + "'");
        }
        auto script = headless::ParseScript(text, o.script.string());
        if (!script.error.empty()) {
            return Fail(kBadScript, script.error);
        }
        commands = std::move(script.commands);
    }

    auto runtime = app::MakeRuntime({o.dataDir, o.language, o.seed, o.development});
    if (!o.log.empty() && !runtime->eventLog().OpenFile(o.log)) {
        return Fail(kBadArguments, "cannot write the event log '" + o.log.string() + "'");
    }
    runtime->LoadNow(o.scene);

    headless::ScriptPlayer player(std::move(commands));
    const long budget = FrameBudget(o);
    long frame = 0;
    for (; budget < 0 ? !player.finished() : frame < budget; ++frame) {
        if (std::string error = player.BeforeFrame(); !error.empty()) {
            return Fail(kRunError, o.script.string() + ": " + error);
        }
        runtime->Frame(engine::Runtime::kFixedRealStep);
        player.AfterFrame();
    }

    if (!o.dump.empty()) {
        std::ofstream out(o.dump);
        if (!out) {
            return Fail(kRunError, "cannot write the dump '" + o.dump.string() + "'");
        }
        out << engine::Inspector::DumpScene().dump(2) << "\n";
    }
    std::cout << "ran " << frame << " frames of " << runtime->activeSceneName() << " (" << engine::Time::time
              << " s game time), " << runtime->eventLog().total() << " events, " << engine::Log::ErrorCount()
              << " errors\n";
    return kOk;
}
