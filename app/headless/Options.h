#pragma once
// Command line of brakvale-headless.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace headless {

struct HeadlessOptions {
    std::filesystem::path dataDir;  // empty: the game's default data folder
    std::string scene;
    std::optional<int> frames;
    std::optional<float> seconds;
    std::filesystem::path script, dump, log;
    std::uint32_t seed = 1;
    std::optional<std::string> language;
    bool development = false;
    bool listScenes = false;
    std::string listControls;  // a scene whose controls to print instead of running
    bool help = false;
};

struct OptionsParse {
    HeadlessOptions options;
    std::string error;  // empty when the command line is good
};

OptionsParse ParseOptions(int argc, const char* const* argv);
std::string Usage();

}  // namespace headless
