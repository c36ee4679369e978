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

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: citynav [ASSETS]\n";
        return 2;
    }
    engine::RuntimeDef def = engine::DefaultRuntimeDef();
    if (argc == 2) {
        def.assetsDir = argv[1];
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
