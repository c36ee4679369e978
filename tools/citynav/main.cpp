// citynav [ASSETS]: bakes the play city's navigation mesh from assets/City/City.json into
// assets/City/City.navmesh and City.navmesh.key (ASSETS defaults to the runtime's assets folder).
// Run it after citygen whenever the layout changes; the Play scene builds the mesh itself, more
// slowly, while the bake is stale.

#include <filesystem>
#include <iostream>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/content/CityLayout.h"
#include "game/content/CityNavMesh.h"
#include "tools/common/ToolArgs.h"

namespace {
constexpr const char* kUsage =
    "usage: citynav [ASSETS]\n"
    "Bakes the navigation mesh of ASSETS/City/City.json into ASSETS/City/City.navmesh (ASSETS defaults "
    "to the game's assets folder).\n"
    "  -h, --help  show this help\n";
}  // namespace

int main(int argc, char** argv) {
    const tools::ToolArgs args(argc, argv, kUsage, 1);
    if (args.exitCode()) {
        return *args.exitCode();
    }
    engine::RuntimeDef def = engine::DefaultRuntimeDef();
    if (args.nameCount() == 1) {
        def.assetsDir = args.Name(0, "");
    }
    engine::Runtime runtime(def);
    auto city = engine::Resources::Load<game::CityLayout>("City/City");
    if (!city) {
        std::cerr << "citynav: " << engine::Resources::LastError() << "\n";
        return 1;
    }
    if (!game::CityNavMesh::Bake(*city, def.assetsDir)) {
        return 1;
    }
    std::cout << "citynav: wrote " << game::CityNavMesh::MeshFile(def.assetsDir).string() << " ("
              << game::CityNavMesh::Key(*city) << ")\n";
    return 0;
}
