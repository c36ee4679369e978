// brakvale-headless: runs a scene without a window, for tests, bots and measurements.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "ControlList.h"
#include "Options.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "app/common/AppSetup.h"
#include "engine/core/EventLog.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/SaveDatabase.h"
#include "game/content/Content.h"

namespace {

// Some codes cover more than one failure: kRunError stands for a failed script command or an
// unwritten dump, kBadArguments also for an event log that cannot be opened, and kBadScript for a
// script that cannot be read or parsed.
enum ExitCode {
    kOk = 0,
    kRunError = 1,
    kBadArguments = 2,
    kBadScript = 3,
    kUnknownScene = 4,
    kStoreError = 5
};

// Hands the code back so that main can report and leave in one statement. Messages go to stderr,
// which keeps stdout for listings and the summary.
int Fail(int code, const std::string& message) {
    std::cerr << "brakvale-headless: " << message << "\n";
    return code;
}

// Leaves `out` untouched when the file cannot be opened; an empty file gives an empty string and
// counts as read.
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

// A frame count wins over seconds, and seconds are turned into frames at 60 a second: 2.5 gives
// 150.
long FrameBudget(const headless::HeadlessOptions& o) {
    if (o.frames) {
        return *o.frames;
    }
    if (o.seconds) {
        return std::lround(static_cast<double>(*o.seconds) * 60.0);
    }
    return -1;  // run the script to its end
}

/// A fresh folder for a run that must not touch the player's progress (a controls listing).
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brakvale-list-XXXXXX").string();
        // mkdtemp fills in the X's in place, so pattern then holds the real name. path_ is set
        // only on success, and the destructor removes nothing when it is empty.
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) {
            // The overload with an error code is used because a destructor must not throw.
            std::filesystem::remove_all(path_, ec);
        }
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

/// Why progress cannot be kept, or empty when the store saves.
std::string StoreProblem(engine::Runtime& runtime) {
    const engine::SaveDatabase* db = runtime.Get<engine::PlatformService>().database();
    if (db == nullptr || db->persistent()) {
        return {};
    }
    return std::string(db->inUse() ? "cannot run: " : "progress cannot be saved: ") + db->problem();
}

void WriteDump(const std::filesystem::path& path, int& exitCode) {
    std::ofstream out(path);
    if (!out) {
        std::cerr << "brakvale-headless: cannot write the dump '" << path.string() << "'\n";
        // Keeps an earlier failure's code; only a run that was good so far becomes kRunError.
        exitCode = exitCode == kOk ? kRunError : exitCode;
        return;
    }
    out << engine::Inspector::DumpScene().dump(2) << "\n";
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
    // A controls listing names its own scene, which takes the place of the one given to run.
    const std::string& scene = o.listControls.empty() ? o.scene : o.listControls;
    if (!engine::SceneManager::IsRegistered(scene)) {
        return Fail(kUnknownScene,
                    "unknown scene " + headless::Quoted(scene) + " (known: " + KnownScenes() + ")");
    }
    // The script is parsed before the runtime is made, so a faulty one ends the program before the
    // data folder is opened.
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

    // Declared before the runtime so that it is destroyed after it: the folder goes once the
    // runtime has let go of its files.
    std::optional<ScratchFolder> scratch;
    std::filesystem::path dataDir = o.dataDir;
    // A data folder given on the command line is used even for a listing.
    if (!o.listControls.empty() && dataDir.empty()) {
        dataDir = scratch.emplace().path();
    }
    auto runtime = app::MakeRuntime({dataDir, o.language, o.seed, o.development});
    if (std::string problem = StoreProblem(*runtime); !problem.empty()) {
        return Fail(kStoreError, problem);
    }
    if (!o.log.empty() && !runtime->eventLog().OpenFile(o.log)) {
        return Fail(kBadArguments, "cannot write the event log '" + o.log.string() + "'");
    }
    runtime->LoadNow(scene);
    if (!o.listControls.empty()) {
        std::cout << headless::ControlList::Describe(*runtime);
        return kOk;
    }

    headless::ScriptPlayer player(std::move(commands), o.script.string());
    const long budget = FrameBudget(o);
    long frame = 0;
    int exitCode = kOk;
    // With a budget, exactly that many frames run unless a command fails: the loop goes on after
    // the script ends and stops even if commands remain. Without one it runs until the player is
    // finished, which for an empty script means no frames.
    for (; budget < 0 ? !player.finished() : frame < budget; ++frame) {
        if (std::string error = player.BeforeFrame(); !error.empty()) {
            std::cerr << error << "\n";
            exitCode = kRunError;
            break;  // the dump and the log still tell where the run stopped
        }
        // Each frame advances by the same fixed step, whatever time it really took, so the
        // machine's speed does not change how many frames a wait lasts.
        runtime->Frame(engine::Runtime::kFixedRealStep);
        player.AfterFrame();
    }

    if (!o.dump.empty()) {
        WriteDump(o.dump, exitCode);
    }
    // A frame whose command failed is not counted, because the break skips the increment.
    std::cout << "ran " << frame << " frames of " << runtime->activeSceneName() << " (" << engine::Time::time
              << " s game time), " << runtime->eventLog().total() << " events, " << engine::Log::ErrorCount()
              << " errors\n";
    // Saving may have failed during the run. It decides the exit code only when nothing failed
    // earlier.
    if (std::string problem = StoreProblem(*runtime); !problem.empty() && exitCode == kOk) {
        return Fail(kStoreError, problem);
    }
    return exitCode;
}
