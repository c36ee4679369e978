#pragma once
// Command line of brakvale (the desktop game).

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

struct DesktopOptions {
    std::filesystem::path dataDir;        // empty: the game's default data folder
    std::optional<std::string> language;  // en, ja or es; empty: the system's
    std::string scene = "Loading";        // the start-up scene: loading bar, then Home
    std::filesystem::path screenshot;     // non-empty: render `frames` frames, save, exit
    std::filesystem::path script;         // non-empty: a headless-runner script played over the frames
    int frames = 60;
    bool framesGiven = false;  // --frames was on the command line
    int width = 1280;          // window size in pixels
    int height = 720;
    bool development = false;
    bool help = false;
};

struct DesktopParse {
    DesktopOptions options;
    std::string error;  // empty when the command line is good
};

DesktopParse ParseDesktopOptions(int argc, const char* const* argv);
std::string DesktopUsage();

}  // namespace desktop
