// citygen [OUTPUT]: writes the city layout (default assets/City/City.json relative to the working folder).

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/citygen/CityGenerator.h"

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "assets/City/City.json";
    if (argc > 2) {
        std::cerr << "usage: citygen [OUTPUT]\n";
        return 2;
    }
    std::error_code ec;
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
