/*
 * Sorts a tool's arguments into names and options in one pass, printing help or a refusal as it
 * goes. The first help or unknown option ends the pass and sets the exit code. Callers test that
 * code before they read names, because names gathered earlier stay stored.
 */
#include "tools/common/ToolArgs.h"

#include <iostream>

namespace tools {

namespace {

std::string BaseName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

ToolArgs::ToolArgs(int argc, const char* const* argv, std::string_view usage, std::size_t maxNames) {
    const std::string tool = argc > 0 ? BaseName(argv[0]) : "tool";
    bool namesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!namesOnly && arg == "--") {
            namesOnly = true;
        } else if (!namesOnly && (arg == "--help" || arg == "-h")) {
            std::cout << usage;
            exitCode_ = 0;
            return;
        } else if (!namesOnly && arg.size() > 1 && arg[0] == '-') {
            std::cerr << tool << ": unknown option '" << arg << "'\n" << usage;
            exitCode_ = 2;
            return;
        } else {
            names_.emplace_back(arg);
        }
    }
    // Counted after the loop, so help wins over surplus names: with a limit of one, "a b --help"
    // exits 0.
    if (names_.size() > maxNames) {
        std::cerr << tool << ": too many arguments\n" << usage;
        exitCode_ = 2;
    }
}

std::string ToolArgs::Name(std::size_t i, std::string fallback) const {
    return i < names_.size() ? names_[i] : std::move(fallback);
}

}  // namespace tools
