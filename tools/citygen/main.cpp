// citygen [OUTPUT]: writes the city layout (default assets/City/City.json relative to the working folder).

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/citygen/CityGenerator.h"
#include "tools/common/ToolArgs.h"

namespace {
constexpr const char* kUsage =
    "usage: citygen [OUTPUT]\n"
    "Writes the city layout to OUTPUT (default assets/City/City.json); the same seed gives the same "
    "file.\n"
    "  -h, --help  show this help\n";
}  // namespace

int main(int argc, char** argv) {
    // Takes one name at most, so a second name, like help or an unknown option, ends the run
    // before anything is generated or written.
    const tools::ToolArgs args(argc, argv, kUsage, 1);
    if (args.exitCode()) {
        return *args.exitCode();
    }
    const std::filesystem::path out = args.Name(0, "assets/City/City.json");
    std::error_code ec;
    // A bare name such as City.json has no parent folder to create. A failure here isn't reported
    // at once: opening the file then fails and prints the message.
    if (out.has_parent_path()) {
        std::filesystem::create_directories(out.parent_path(), ec);
    }
    std::ofstream file(out);
    if (!file) {
        std::cerr << "citygen: cannot write '" << out.string() << "'\n";
        return 1;
    }
    file << citygen::GenerateCity({}).dump(1) << "\n";
    std::cout << "citygen: wrote " << out.string() << "\n";
    return 0;
}
