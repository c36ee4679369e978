// libFuzzer harness for the navigation bake loader: each input is a whole .navmesh file handed to
// engine::NavMesh::Load, which must refuse a damaged bake (false and a logged error) or load a usable
// mesh, never crash or hang. A loaded mesh is queried once so that accepted tiles are walked too.

#include <cstddef>
#include <cstdint>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "tools/fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchAssets scratch;
    const auto file = scratch.Write("Fuzz.navmesh", {reinterpret_cast<const char*>(data), size});
    engine::NavMesh mesh;
    if (mesh.Load(file)) {
        engine::NavMeshPath path;
        mesh.CalculatePath({0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f}, path);
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderr(false);
    return 0;
}
