#pragma once
// ScratchAssets: a private assets folder for one fuzzing process, removed when the process ends, and
// a fresh runtime per input that reads its assets from there (so no cached record or error carries
// over from one input to the next).

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/Runtime.h"

namespace fuzz {

class ScratchAssets {
  public:
    ScratchAssets()
        : dir_(std::filesystem::temp_directory_path() / ("brakvale-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~ScratchAssets() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    /// Writes `bytes` to <scratch>/<name> (creating its folder) and returns the file's path.
    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        const auto file = dir_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    /// A new runtime whose assets folder is the scratch folder (it becomes the current runtime).
    std::unique_ptr<engine::Runtime> NewRuntime() const {
        engine::RuntimeDef def = engine::DefaultRuntimeDef();
        def.dataDir.clear();
        def.assetsDir = dir_;
        return std::make_unique<engine::Runtime>(def);
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace fuzz
